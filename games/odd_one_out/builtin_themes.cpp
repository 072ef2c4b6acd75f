// The 41 built-in theme lists, each exactly as the game has always stored it: a blank
// before and after every word, but list 23, which has no closing blank (so its last word,
// "juillet", is never cut out).

#include "games/odd_one_out/odd_one_out.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// A list's position is its theme number: the draw gives n and the screen reads the list at index n
// - 1. The levels split the range by number, easy over 1 to 21 and hard over 22 to 41, so
// inserting or moving a list renumbers the ones after it and can put a theme in the other level.
// Inside a list the order counts too: the first word is the theme name, and an intruder is taken
// at the index of its row, 1 to 9. From list 9 that gives raisin to amande; fraise, at index 10,
// can fill the fruit column but is no intruder.
const QStringList& builtin_theme_lists()
{
    // Built once, on the first call, and constant afterwards. Words are separated by blanks alone,
    // so "grand-père" and "pull-over" count as one word each. A repeated word, such as "manteau"
    // in list 5, counts twice, because the draw works on positions and not on spelling. A column
    // needs the theme name and ten words: lists 6, 9 and 15, among others, have exactly these 11,
    // so taking one word away would make the screen build fail whenever such a list is drawn for a
    // column. The longest, list 4 with 34 words, stays under the cap of 41.
    static const QStringList lists {
        u" mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère armoire commode "_s, // 1
        u" chauffage fourneau gaz foyer feu charbon radiateur chaud flamme cendre chaleur chauffer allumer "_s, // 2
        u" nourriture aliment beurre bonbon pain jambon dessert gâteau rôti sucre fromage sel chocolat viande friandise crêpe soupe confiture tartine tarte crème "_s, // 3
        u" corps cou dos muscle poumon ventre doigt foie estomac front membre menton oeil coeur os visage bras nez pied sang genou gorge lèvre veine barbe bouche moustache main dent oreille poitrine peau jambe yeux "_s, // 4
        u" habit pantalon veston soulier complet tricot bonnet manteau gant vêtement pardessus chapeau tablier béret anorak gilet manteau pull-over tee-shirt imperméable chaussure casquette culotte ceinture robe chemise écharpe botte blouse "_s, // 5
        u" village clocher hameau mairie quartier trottoir auberge panneau rue ruelle fontaine "_s, // 6
        u" paysan cultivateur faucheur champ engrais sillon fermier blé foin laboureur pâturage pré moissonneur tracteur grange moisson charrue culture étable ferme campagne récolte moissonneuse semer faucher labourer "_s, // 7
        u" fleur rosier coquelicot muguet bouquet narcisse oeillet myosotis pervenche marguerite jonquille pâquerette rose fleur fleurette tulipe violette primevère jacinthe lilas "_s, // 8
        u" fruit raisin cerise poire pomme orange banane pêche noix amande fraise "_s, // 9
        u" arbre peuplier arbuste bosquet buisson saule chêne hêtre pin tronc bouleau platane sapin tilleul lierre forestier forêt "_s, // 10
        u" chasse fusil chasseur gibier poursuite piste carabine gibecière tirer chasser épauler rater "_s, // 11
        u" ferme boeuf porc veau poussin bétail poulain chat lapin cheval chien mouton cochon âne canard poulet coq brebis oie chèvre mule vache poule "_s, // 12
        u" fauve chameau ours cerf lion singe loup renard tigre antilope buffle bison "_s, // 13
        u" oiseau pinson pigeon rossignol perroquet coucou merle corbeau moineau hibou hirondelle alouette perdrix pie grive chouette mouette "_s, // 14
        u" poisson thon hareng saumon sardine sole truite requin brochet maquereau carpe "_s, // 15
        u" insecte papillon hanneton frelon moustique araignée fourmi guêpe abeille mouche chenille "_s, // 16
        u" métal argent plomb acier zinc platine cuivre fer alliage mercure aluminium bronze "_s, // 17
        u" météo éclair flocon brouillard givre nuage orage vent tonnerre tremblement brumeux froid gelée glace averse tempête température giboulée goutte foudre neige brume pluie bise brise temps rosée grêle "_s, // 18
        u" jeu ballon cache-cache échec toboggan jouet poupée balle bille balançoire cartes "_s, // 19
        u" sport football vélo patin match boxe cyclisme rugby ski tennis athlète piscine course lutte gymnastique "_s, // 20
        u" cosmos soleil astre monde univers satellite planète lune étoile astronaute fusée "_s, // 21
        u" nombre millier million centaine douzaine dizaine quinzaine huit quarante mille onze cent cinquante six trente sept vingt quatorze quinze seize treize deux trois dix douze quatre "_s, // 22
        u" calendrier septembre trimestre novembre saisons février printemps an automne été avril juillet"_s, // 23
        u" métier menuisier travailleur boucher atelier outil cordonnier meunier boulanger forgeron ouvrier bûcheron ingénieur "_s, // 24
        u" commerce marchand prix client magasin étalage vendeur bazar caisse marchandise vente boutique monnaie acheter marchander vendre "_s, // 25
        u" poste courrier télégramme facteur timbre envoi pli postal distribution adresse expédition enveloppe distribuer expédier adresser "_s, // 26
        u" état président gouvernement ministre maire citoyen député électeur national politique administration nation liberté démocratie élection république gouverner administrer "_s, // 27
        u" justice jugement policier tribunal juge avocat plainte amende enquête jury prison "_s, // 28
        u" armée drapeau régiment combat général officier sergent colonel commandant canon soldat sabre capitaine militaire médaille arme patrie troupe "_s, // 29
        u" sentiment désir amour envie tendresse crainte honte tristesse inquiétude affection émotion mélancolie passion caresse peur ardeur pitié allégresse déception conscience angoisse "_s, // 30
        u" défaut mensonge vice voleur menteur orgueil méchant brutal violent moqueur ingrat cruel paresseux jaloux vulgaire violence haine paresse impolitesse "_s, // 31
        u" hygiène savon soin entretien bain sain soigneux propre propreté toilette blancheur hygiène nettoyer entretenir laver baigner "_s, // 32
        u" médecine infirmier médecin traitement remède docteur hôpital médicament malade plaie fièvre souffrance grippe guérison douleur maladie toux ambulance guérir "_s, // 33
        u" mesure mètre centimètre kilomètre kilogramme calcul poids hauteur longueur opération division calculatrice "_s, // 34
        u" information communiquer conte roman écrivain journal poème quotidien revue brochure poésie raconter informer "_s, // 35
        u" enseignement école crayon manuel professeur bulletin exercice cahier taille-crayon maître tableau instituteur cartable collège feutre stylo récréation maîtresse écriture dictée gomme enseigner "_s, // 36
        u" géographie sommet pays volcan désert plaine région contrée vallée grotte colline île montagne "_s, // 37
        u" famille grand-père neveu vieillard anniversaire papa bébé mariage oncle parent père garçon cousin fils mari frère filleul enfant grand-mère époux maman femme fille mère soeur tante marraine nièce "_s, // 38
        u" château seigneur royaume empereur marquis règne prince roi chevalier duc comte majestueux noble princesse couronne majesté reine "_s, // 39
        u" maison domicile grenier parquet volet couloir appartement bâtiment plancher corridor plafond escalier balcon mur salon toit habitation tuile serrure sonnette façade maison porte cheminée cave chambre vitre fenêtre "_s, // 40
        u" musique clairon piano tambour musicien concert chanteur chant instrument violon mélodie note trompette chanson flûte guitare basse chanter "_s, // 41
    };
    // The reference points to static storage, so it stays valid after the call and nothing is
    // copied until a caller makes its own list. The game window does so: it copies the lists and
    // writes a teacher's lists over the copy, position by position. Qt shares the data until that
    // first write and then detaches, which leaves these lists as they were. The window counts on
    // this when a screen cannot be built from its own copy, since it then comes back here for an
    // easy one.
    return lists;
}

} // namespace dorvel
