#!/ usr / bin / env python3
""
    "Writes games/identical_words/builtin_series.cpp: the 404 built-in series of the
    identical
    - words game,
    six look - alike words each,
    ordered by growing word length.

    scripts
    / make_identical_series.py[--dict / usr / share / dict / french][--check]

      The words come from the common vocabulary
      below(words a child of 6 to 11 reads at school),
    each kept only when the French word list of Debian's wfrench package holds it, so a typo never
    reaches the table.For each entry the script takes an anchor word of the entry's length and the
    five words of that length that look most like it : most letters in the same places,
    the same letters in another order(a swap),
    the same ending.Six rows are the game's own and are kept as they are;
nine entries hold one word twice.The output was read through by hand;
a word found out of place there goes into `left_out`, and the script is run again.
--check only tells whether the committed file is what the script makes.
"""

import argparse
import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "games", "identical_words", "builtin_series.cpp")

GIVEN = {
    1: "/face/race/café/sage/cage/rage/",
    2: "/laid/haie/rail/faim/pain/sain/",
    100: "/tronc/blond/front/abord/alors/sport/",
    200: "/peuple/temple/propos/grappe/grippe/rompre/",
    300: "/traîner/tourner/daigner/saigner/baigner/aligner/",
    404: "/stupéfaction/interruption/superstition/propriétaire/dictionnaire/reconstruire/",
}
DOUBLED = {24, 39, 49, 135, 161, 169, 176, 192, 385}

#Entry ranges and the word lengths they hold(7 and 8 letters share one range).
RANGES = [
    (1, 45, (4,)),
    (46, 135, (5,)),
    (136, 233, (6,)),
    (234, 364, (7, 8)),
    (365, 382, (9,)),
    (383, 398, (10,)),
    (399, 402, (11,)),
    (403, 404, (12,)),
]

VOCABULARY = """
face race café sage cage rage laid haie rail faim pain sain main bain nain gain vain
rose rosé pose posé dose mode code coude robe lobe loge doge note vote mote pote
lune dune prune bulle balle ballon bille ville fille file pile mile tile bile vile
mare rare dare gare gale pale sale male mâle bale cale halle
port fort mort sort bord lord nord tord
pied lied nier lier rire dire lire cire tire pire mire fire
mère père terre serre verre guerre pierre lierre
chat char chas cher chef chou clou cloué flou fou mou sou loup
coup cou doux roux toux houx joue roue loue boue moue noue
vert vers verre ver mer fer ferme terme germe
lait laid lait fait fais mais maïs rais raie baie paie taie
jour tour four pour cour lourd sourd gourd court
bois mois pois fois lois noix voix croix
gant gants dent vent lent cent sent tent rent pente vente fente tente lente rente
pont mont font dont long gong
sac lac bac sec bec bel sel sol col bol vol mol fol
bébé réel idée béni déjà zèle été thé bête tête fête être
lame rame dame came fame lime rime dîme cime mime prime
page cage mage nage rage sage plage image
jupe dupe lupe pull bulle nulle
table fable sable câble cable étable
poule boule foule moule roule coule soule
pomme gomme homme somme comme nomme
poire boire noire foire moire
peine veine reine seine laine haine plaine graine
pelle belle selle celle telle nulle ville mille
route croûte goutte doute soute voûte
bague vague dague digue ligue figue fugue
chaud chaux chauve chaude chaise chasse classe glace place grâce trace
table tablier cahier papier panier palier pailler
livre libre lièvre fièvre chèvre lèvre
fleur pleur peur heure beurre leurre
cloche clocher cocher coucher toucher boucher
maison raison saison moisson poisson boisson buisson
bateau gâteau château marteau râteau plateau chapeau manteau bandeau
lapin sapin rapin lopin lutin matin patin satin
mouton bouton mouton coton carton canton
chien chiens rien bien lien tien sien mien
vache tache hache vache lâche mâche bâche cache
souris sourit sourire mourir nourrir courir pourrir
jardin gardin jardins jasmin dauphin
école écolier école écoute écorce
enfant éléphant parent serpent argent vivant devant
tomate tomates pirate patate
bonbon bouton bonnet bonjour
nuage nager neige beige liège piège siège
arbre ombre ambre marbre sabre cabre
orange grange frange étrange mélange
ballon salon talon melon félon felon
souper soupir super supin
cheval cheveu chevet chemin
maman papa mamie papi
lampe rampe campe tampe trempe pompe trompe
carte tarte sarte porte morte sorte forte
mûre dure pure cure sure mûr dur pur sur
neuf veuf oeuf bœuf
rouge bouge louge gouge
grand grain grève graine grange
petit petite pelote peloton
chanter chanson chancre chanvre
sucre sucré sacré nacré
lettre mettre battre mettre mètre mitre titre vitre litre
fenêtre fenêtres
cadeau radeau fardeau bandeau landau
plume prune brume brune
ciel miel fiel
loupe soupe coupe poupe houppe
bouche mouche couche douche louche souche touche
drap drôle droit doigt
dragon dragée
canard canari canal canot
oiseau ciseau roseau museau réseau
crayon rayon sillon billon
tigre titre timbre tinte
lion lien lieu lieux
singe linge vinge ringe
zèbre fièvre lèvre
carotte calotte culotte marotte
poussin coussin cousin moussu
cuisine cousine voisine racine farine marine narine tartine
tartine tartines
gâteau bateau
piano plane plume
violon vallon
guitare guitares
tambour tambours
musique magique logique comique
soleil sommeil réveil conseil orteil pareil
étoile étole voile toile poile
planète planter plantes
fusée fusil fusion
astre autre outre
train trait trais train
avion avions lion
vélo vélos veto
voiture voitures toiture
camion camions
moto mots mote
bus but bue
parc marc arc
rue rude ruse rase vase base case
ruelle ruelles
maire mairie marie marine
classe classé glissé glisser
cartable cartables
stylo style
gomme gommer
règle règles
cahier cahiers
feutre feutres
dictée dictées
leçon leçons
devoir devoirs
tableau tableaux
lecture lectures
écriture écritures
histoire histoires
chanson chansons
poème poèmes
conte contes conter compter comptes
roman romans
journal journaux
dessin dessins dessein
peinture peintures
couleur couleurs douleur chaleur valeur
pinceau pinceaux
papier papiers
ciseaux
colle colles cole
gâteaux
fromage fromages
jambon jambons
beurre beurres
confiture confitures
chocolat chocolats
bonbons
biscuit biscuits
tartelette
crêpe crêpes
soupe soupes
salade salades ballade balade malade
légume légumes
carottes
navet navets
radis
haricot haricots
petits pois
patates
pommes
poires
cerise cerises
fraise fraises braise chaise
framboise
banane bananes
ananas
citron citrons
melon melons
raisin raisins voisin
prune prunes
pêche pêches
abricot abricots
amande amandes
noisette noisettes
marron marrons
châtaigne
champignon champignons
fourmi fourmis
abeille abeilles oreille oreilles bouteille corbeille
papillon papillons
coccinelle
escargot escargots
grenouille
hérisson hérissons
écureuil
renard renards
loup loups
ours
cerf cerfs
biche biches
lièvre lièvres
lapins
souris
hamster
tortue tortues
perroquet
hirondelle
moineau moineaux
pigeon pigeons
corbeau corbeaux
hibou hiboux
chouette chouettes
poule poules
coq coqs
canards
oie oies
dinde dindes
cochon cochons
vaches
moutons
chèvres
chevaux
âne ânes
poney poneys
chaton chatons
chiot chiots
poisson poissons
baleine baleines
dauphin dauphins
requin
crabe crabes
phoque
pingouin pingouins
girafe girafes
singes
éléphants
tigres
lions
zèbres
crocodile
kangourou
hippopotame
rhinocéros
montagne montagnes campagne compagne
rivière rivières lumière première
fleuve fleuves
forêt forêts
prairie prairies
colline collines
vallée vallées
plaine plaines
désert déserts
île îles
plage plages
océan océans
mer mers
lac lacs
étang étangs
source sources
pluie pluies
neige neiges
vent vents
orage orages
nuage nuages
brouillard
tonnerre
éclair éclairs
arc
printemps
été
automne
hiver hivers
lundi mardi jeudi
samedi
dimanche
janvier février
mars avril mai juin
juillet août
septembre octobre novembre décembre
matin matins
midi
soir soirs
nuit nuits
minute minutes
heure heures
semaine semaines
année années
anniversaire
famille familles
frère frères
soeur soeurs
cousin cousins
cousine cousines
oncle oncles
tante tantes
grand-mère
bébé bébés
ami amis amie amies
copain copains
copine copines
voisin voisins
voisine voisines
maître maîtres maîtresse maîtresses
docteur docteurs
facteur facteurs
boulanger boulangers
boucher bouchers
fermier fermiers
pompier pompiers
policier policiers
pilote pilotes
marin marins
jardinier jardiniers
cuisinier cuisiniers
chanteur chanteurs
danseur danseurs
peintre peintres
sculpteur
musicien musiciens
magicien magiciens
pâtissier pâtissiers
menuisier menuisiers
couturière couturières
infirmière infirmières
vendeur vendeurs
acheteur
marchand marchands
client clients
magasin magasins
marché marchés
boutique boutiques
épicerie
pharmacie
librairie
bibliothèque
musée musées
théâtre
cinéma
piscine piscines
stade stades
gymnase
terrain terrains
jouet jouets
poupée poupées
ballons
billes
cerceau cerceaux
toupie toupies
cartes
dominos
puzzle
balançoire
toboggan
trottinette
patins
raquette raquettes
filet filets
panier paniers
sifflet sifflets
médaille médailles
coupe coupes
victoire victoires
équipe équipes
joueur joueurs
gardien gardiens
arbitre arbitres
course courses
saut sauts
nage nages
danse danses
chant chants
jeu jeux
partie parties
gagner gagnés
perdre
jouer joueur
sauter sauté
courir couru
marcher marché
nager nagé
danser dansé
chanter chanté
dessiner dessiné
colorier colorié
découper découpé
coller collé
écrire écrit
lire lu
compter compté
calculer calculé
penser pensé
parler parlé
écouter écouté
regarder regardé
manger mangé
boire bu
dormir dormi
rêver rêvé
rire ri
pleurer pleuré
aimer aimé
donner donné
prendre pris
porter porté
mettre mis
ouvrir ouvert
fermer fermé
monter monté
descendre descendu
entrer entré
sortir sorti
venir venu
partir parti
arriver arrivé
rester resté
tomber tombé
lever levé
laver lavé
ranger rangé
changer changé
manger
bouger bougé
nager
plonger plongé
voyager voyagé
partager partagé
ronger rongé
songer songé
loger logé
juger jugé
charger chargé
bercer bercé
lancer lancé
placer placé
tracer tracé
glacer glacé
pincer pincé
grincer grincé
avancer avancé
commencer commencé
chercher cherché
toucher touché
coucher couché
moucher mouché
boucher bouché
pêcher pêché
lécher léché
sécher séché
cacher caché
lâcher lâché
fâcher fâché
marcher
attacher attaché
arracher arraché
chatouiller
gribouiller
brouiller
mouiller mouillé
fouiller fouillé
rouiller rouillé
briller brillé
piller
habiller habillé
sautiller
chanteur
conteur
porteur
facteur
docteur
lecteur
moteur
hauteur
largeur
longueur
couleur
chaleur
douceur
grandeur
bonheur
malheur
chasseur
pêcheur
nageur
voyageur
rêveur
joyeux heureux peureux
curieux sérieux
nombreux
précieux
délicieux
merveilleux
courageux
paresseux
gracieux
silencieux
mystérieux
lumineux
savoureux
chaleureux
généreux
dangereux
orgueilleux
pluvieux
neigeux
nuageux
venteux
boueux
joueuse
rieuse
chanteuse
danseuse
conteuse
vendeuse
nageuse
coiffeuse
coiffeur
berceuse
charmant charmante
amusant amusante
brillant brillante
vaillant vaillante
bruyant bruyante
plaisant plaisante
glissant glissante
grimpant
chantant
dansant
sautant
marchant
méchant
touchant
important importante
intéressant
étonnant étonnante
surprenant
charmante
changement
mouvement
battement
bâtiment
vêtement
aliment
élément
monument
instrument
appartement
enseignement
commencement
embouteillage
arrosage
fromager
passager passagers
messager
boulangerie
pâtisserie
charcuterie
épicerie
papeterie
boucherie
crémerie
poissonnerie
cordonnerie
bijouterie
quincaillerie
menuiserie
lingerie
blanchisserie
ferronnerie
coloriage coloriages
découpage
collage
bricolage
jardinage
nettoyage
rangement
déménagement
atterrissage
apprentissage
décollage
personnage personnages
paysage paysages
visage visages
voyage voyages
nuage
fromage
plumage
feuillage
branchage
village villages
courage
ouvrage ouvrages
étage étages
orage
garage garages
mirage
message messages
passage passages
sauvage sauvages
dentiste dentistes
artiste artistes
fleuriste fleuristes
journaliste
cycliste cyclistes
touriste touristes
pianiste pianistes
violoniste
guitariste
alpiniste
aquarelle
parapluie parapluies
parasol parasols
parachute
paravent
perroquet
bouquet bouquets
paquet paquets
jouet
ticket tickets
poulet poulets
volet volets
gilet gilets
billet billets
cahier
rocher rochers
clocher
plancher planchers
escalier escaliers
grenier greniers
cellier
atelier ateliers
tablier tabliers
sentier sentiers
chantier chantiers
pommier pommiers
poirier poiriers
cerisier cerisiers
prunier pruniers
figuier
olivier oliviers
palmier palmiers
laurier
rosier rosiers
fraisier fraisiers
framboisier
groseillier
noisetier
châtaignier
marronnier
citronnier
oranger orangers
bananier
cocotier
tilleul
peuplier peupliers
platane platanes
bouleau bouleaux
chêne chênes
hêtre hêtres
frêne frênes
sapin sapins
pin pins
saule saules
érable érables
arbuste arbustes
buisson buissons
feuille feuilles
branche branches
racine racines
tronc troncs
écorce
bourgeon bourgeons
fleurs
pétale pétales
tulipe tulipes
marguerite marguerites
jonquille jonquilles
violette violettes
coquelicot coquelicots
muguet
lilas
jacinthe jacinthes
pâquerette pâquerettes
primevère primevères
pissenlit pissenlits
tournesol tournesols
orchidée orchidées
géranium géraniums
myosotis
""".split()

#Words of the vocabulary that reading the output showed to be out of place for a child,
#unknown to one, or too rare.
left_out = set("""
doge mote pote dare bale tile lupe dupe sarte tampe campe vinge ringe gardin rapin lopin
felon félon supin gourd gouge louge chancre soule poile étole cole chas roux houx moue
noue mire fire lord tord lied mol fol rais gong rent tent sent fiel poupe houppe mitre
cabre ambre moire veto mote sure félon billon sillon pailler vile bile lente rente fame
came dîme cime nacré pelote peloton tinte fugue dague veuf gagnés tampe mâche bâche soute
mots mote but bue marc sorte morte mort sang tuer guerre lâche dur sur
calotte marotte canton cellier leurre palier piller outre astre germe terme dague
""".split())

WORD_LETTERS = set(
    "0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
    "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿ"
)


def base(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


def likeness(a, b):
    """How much b looks like a (same length): letters in the same places, the letters in
    common wherever they stand, a shared ending."""
    same = sum(1 for x, y in zip(base(a), base(b)) if x == y)
    common = sum(min(base(a).count(c), base(b).count(c)) for c in set(base(a)))
    ending = 0
    while ending < len(a) and base(a)[-1 - ending] == base(b)[-1 - ending]:
        ending += 1
    return 3 * same + common + 2 * min(ending, 4)


def vocabulary(dict_path):
    with open(dict_path, encoding="utf-8") as f:
        known = set(line.strip() for line in f)
    words = []
    seen = set()
    for w in VOCABULARY:
        if w in seen or w in left_out or w not in known:
            continue
        if not all(c in WORD_LETTERS for c in w) or not w.islower():
            continue
        try:
            w.encode("cp1252")
        except UnicodeEncodeError:
            continue
        seen.add(w)
        words.append(w)
    return words


def series_for(lengths, count, words, used_sets, anchors_used):
    """count series of words of the given lengths, each an anchor and its five closest."""
    pool = [w for w in words if len(w) in lengths]
    out = []
    candidates = []
    for anchor in pool:
        others = sorted(
            (w for w in pool if w != anchor and len(w) == len(anchor)),
            key=lambda w: (-likeness(anchor, w), w),
        )
        if len(others) < 5:
            continue
        chosen = others[:5]
        score = sum(likeness(anchor, w) for w in chosen)
        candidates.append((len(anchor), -score, anchor, chosen))
    candidates.sort()
    rounds = 0
    while len(out) < count and rounds < 4:
        for _, _, anchor, chosen in candidates:
            if len(out) >= count:
                break
            key = frozenset([anchor] + chosen)
            if key in used_sets or (rounds == 0 and anchor in anchors_used):
                continue
            used_sets.add(key)
            anchors_used.add(anchor)
#The anchor stands among its look - alikes, not always first.
            row = chosen[:]
            row.insert(len(out) % 6, anchor)
            out.append(row)
        rounds += 1
    if len(out) < count:
        sys.exit(f"only {len(out)} series of {lengths} letters for {count} entries")
#Growing length inside a range that holds two.
    out.sort(key=lambda row: len(row[0]))
    return out


def make_table(words):
    table = {}
    used_sets = set()
    anchors_used = set()
    for entry, text in GIVEN.items():
        row = text.strip("/").split("/")
        used_sets.add(frozenset(row))
    for low, high, lengths in RANGES:
        entries = [e for e in range(low, high + 1) if e not in GIVEN]
        rows = series_for(lengths, len(entries), words, used_sets, anchors_used)
        for e, row in zip(entries, rows):
            if e in DOUBLED:
                row = row[:5] + [row[1]]
            table[e] = "/" + "/".join(row) + "/"
    table.update(GIVEN)
    return [table[e] for e in range(1, 405)]


def render(rows):
    lines = [
        "// The 404 built-in series of the identical-words game, made by",
        "// scripts/make_identical_series.py from the common words it holds (each one checked",
        "// against Debian's French word list) and read through by hand. Do not edit: run the",
        "// script again.",
        "",
        '#include "games/identical_words/identical_words.h"',
        "",
        "using namespace Qt::Literals::StringLiterals;",
        "",
        "namespace dorvel {",
        "",
        "const QStringList& builtin_series()",
        "{",
        "    // One series a line, as the script writes them.",
        "    // clang-format off",
        "    static const QStringList series {",
    ]
    for i, row in enumerate(rows, start=1):
        lines.append(f'        u"{row}"_s, // {i}')
    lines += ["    };", "    // clang-format on", "    return series;", "}", "", "} // namespace dorvel", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dict", default="/usr/share/dict/french")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    text = render(make_table(vocabulary(args.dict)))
    if args.check:
        with open(OUT, encoding="utf-8") as f:
            sys.exit(0 if f.read() == text else "builtin_series.cpp differs from what the script makes")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
