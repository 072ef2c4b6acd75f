/*
 * Holds the French interface texts in a compile-time table and turns them into the list that is
 * read by Str value. Each table entry carries its identifier, and a check during the build proves
 * that the identifier equals the entry's position. fill_interface_strings then copies the texts in
 * table order, so InterfaceStrings finds one by plain indexing, without a search. The enum, the
 * table and the list therefore share one order, and a change to the order of Str needs the same
 * change in the table. The list owns its own copies of the texts and no longer depends on the
 * table once it is filled.
 */
#include "core/interface_strings.h"

#include <QStringView>

#include <iterator>
#include <string_view>
#include <utility>

namespace dorvel {

namespace {

// Both members can be constant expressions, which lets the whole table be checked while compiling.
// A QString member would not fit here as simply, so the QString objects are made later, in
// fill_interface_strings.
struct Entry {
    // Only entries_in_fill_order reads this. The list made at run time keeps the text and drops
    // the identifier, so after the build nothing but the position tells which text is which.
    Str id;
    // A view of a string literal, which lives as long as the program, so nothing has to be freed.
    // It is UTF-16 like QString, so the accents need no decoding, and its length leaves out the
    // literal's closing null.
    std::u16string_view text;
};

// To add a text, put its identifier in Str and its entry here at the same position. Spaces at
// either end belong to the text: "Fichier " ends with one and " pas disponible!" begins with one,
// which leaves room for a name between them. A long text is written as several literals that the
// compiler joins with nothing in between, so each piece must carry its own space: "tu peux la
// cliquer " is followed by "ou la mémoriser!". Equal texts such as the three "seul" keep separate
// entries, so one can change without the others.
constexpr Entry entries[] = {
    {Str::text_language, u"Français"},
    // Main window menus and titles.
    {Str::texte, u"Texte"},
    {Str::saisir_nouveau_texte, u"Saisir un nouveau texte"},
    {Str::afficher_texte, u"Afficher un texte enregistré"},
    {Str::modifier_texte, u"Modifier le texte affiché"},
    {Str::enregistrer_texte, u"Enregistrer le texte"},
    {Str::imprimer_texte, u"Imprimer le texte"},
    {Str::quitter, u"Quitter"},
    {Str::bibliotheque, u"Bibliothèque"},
    {Str::edition, u"Edition"},
    {Str::couper, u"Couper"},
    {Str::copier, u"Copier"},
    {Str::coller, u"Coller"},
    {Str::exercices, u"Exercices"},
    {Str::closure, u"Closure"},
    {Str::reconstitution, u"Reconstitution"},
    {Str::reconstitution_seul, u"seul"},
    {Str::reconstitution_a_deux, u"à deux"},
    {Str::mots_outils, u"Mots outils"},
    {Str::mots_eclairs, u"Mots éclairs"},
    {Str::phrase_melangee, u"Phrase mélangée"},
    {Str::phrase_incomplete, u"Phrase incomplète"},
    {Str::phrase_sans_espaces, u"Phrase sans espaces"},
    {Str::lecture_rapide, u"Lecture rapide"},
    {Str::mots_identiques, u"Mots identiques"},
    {Str::intrus, u"L'intrus"},
    {Str::ordre_alphabetique, u"Ordre alphabétique"},
    {Str::memory_images, u"Mémory (images)"},
    {Str::memory_images_seul, u"seul"},
    {Str::memory_images_contre, u"contre l'ordinateur"},
    {Str::memory_images_debutant, u"débutant"},
    {Str::memory_images_confirme, u"confirmé"},
    {Str::memory_mots, u"Mémory (mots)"},
    {Str::memory_mots_seul, u"seul"},
    {Str::memory_mots_contre, u"contre l'ordinateur"},
    {Str::memory_mots_debutant, u"débutant"},
    {Str::memory_mots_confirme, u"confirmé"},
    {Str::quiz, u"Quiz"},
    {Str::texte_melange, u"Texte mélangé"},
    {Str::texte_a_corriger, u"Texte à corriger"},
    {Str::eleve, u"Elève"},
    {Str::liste_eleves, u"Liste des élèves"},
    {Str::resultats, u"Résultats"},
    {Str::progression, u"Progression"},
    {Str::groupe, u"Groupe"},
    {Str::liste_groupes, u"Liste des groupes"},
    {Str::resultats_groupe, u"Résultats du groupe"},
    {Str::exporter_resultats_groupe, u"Exporter résultats du groupe"},
    {Str::gestion_groupes, u"Gestion des groupes"},
    {Str::affichage_consignes, u"Affichage des consignes"},
    {Str::assistant_pedagogique, u"Assistant pédagogique"},
    {Str::impression_exercices, u"Impression d'exercices"},
    {Str::informations, u"Informations"},
    {Str::dictionnaire, u"Dictionnaire"},
    {Str::aide, u"Aide"},
    {Str::info_bulles, u"Info-bulles"},
    {Str::preferences, u"Préférences"},
    {Str::professeur, u"Professeur"},
    {Str::a_propos, u"A propos..."},
    {Str::eleve_deux_points, u"Elève:"},
    {Str::nouveau, u"nouveau"},
    {Str::groupe_deux_points, u"Groupe: "},
    // Common to the exercise windows.
    {Str::commencer, u"Commencer"},
    {Str::mot_suivant, u"Mot suivant"},
    {Str::fin, u"Fin"},
    {Str::reponses_exactes, u"réponse(s)exacte(s):"},
    {Str::nombre_essais, u"nombre d'essais:"},
    {Str::reponses_justes, u"réponses justes:"},
    {Str::suivante, u"Suivante"},
    {Str::temps, u"temps"},
    {Str::secondes, u"s"},
    {Str::texte_protege, u"Texte protégé!"},
    // Cloze, tool words, reconstruction.
    {Str::encore_trompe_trois_mots,
        u"Non! Tu t'es encore trompé! Voici 3 mots, la réponse est parmi eux. Clique-la!"},
    {Str::trouve_mots_manquants, u"Trouve les mots qui manquent dans le texte."},
    {Str::pas_bonne_reponse_liste,
        u"Non!  Ce n'est pas la bonne réponse. La réponse est dans cette liste: tu peux la cliquer "
        u"ou la mémoriser!"},
    {Str::articles_pronoms, u"articles/pronoms"},
    {Str::prepositions_adverbes_conjonctions, u"prépositions, adverbes, conjonctions"},
    {Str::ponctuation, u"ponctuation"},
    {Str::fichier_externe, u"fichier externe"},
    {Str::fichier, u"Fichier "},
    {Str::pas_disponible, u" pas disponible!"},
    {Str::trouve_les, u"Trouve les "},
    {Str::qui_manquent_dans_texte, u" qui manquent dans le texte."},
    {Str::joker, u"Joker"},
    {Str::propose_un_mot, u"Propose un mot"},
    {Str::mot_absent_du_texte, u"Non! Ce mot n'est pas dans le texte. Tu peux utiliser le Joker."},
    {Str::option_deux_joueurs,
        u"L'option 2 joueurs est activée: les résultats de l'exercice ne seront pas enregistrés!"},
    {Str::pas_de_mots_du_type, u"Ce texte ne contient pas les mots du type: "},
    // Flash words, mixed sentence, incomplete sentence, sentence without spaces, speed reading.
    {Str::mots_a_ranger, u"mots à ranger:"},
    {Str::nombre_phrases_rangees, u"nombre de phrase rangées"},
    {Str::tu_as_trouve, u"Tu as trouvé"},
    {Str::mots_sur, u"mot(s) sur"},
    {Str::correction, u"Correction"},
    {Str::clic_simple, u"Il faut faire un clic simple! Pas de double-clic!"},
    // Odd one out, alphabetical order, memory, quiz, mixed text, error hunt.
    {Str::facile, u"facile"},
    {Str::moyen, u"moyen"},
    {Str::difficile, u"difficile"},
    {Str::intrus_theme,
        u"Non! L'intrus est un mot qui n'appartient pas au thème de cette liste qui est: "},
    {Str::penalites, u"pénalités"},
    {Str::nombre_de_coups, u"nombre de coups"},
    {Str::clique_sur_reponse, u"Clique sur la réponse"},
    {Str::choisis_serie, u"Choisis la série"},
    {Str::question_numero, u"question n°"},
    {Str::serie_comporte, u"cette série en comporte:"},
    {Str::oui, u"OUI!"},
    {Str::non, u"NON!"},
    {Str::suivantes, u"Suivantes"},
    {Str::erreurs_trouvees, u"erreurs trouvées:"},
    {Str::anagrammes, u"anagrammes"},
    {Str::lettres_erronees, u"lettres erronées"},
    {Str::correction_proposee, u"Quelle correction proposes-tu?"},
    {Str::range_morceaux_texte, u"Range les morceaux de ce texte en les numérotant"},
    {Str::entoure_intrus,
        u"Dans chaque colonne, entoure le mot qui n'a pas de rapport avec les autres"},
    {Str::activation_liste_interne, u" Activation de la liste interne!"},
    {Str::tu_as_repondu_aux, u"Tu as répondu aux "},
    {Str::questions, u" questions!"},
    // Identical words.
    {Str::suivant, u"Suivant"},
    {Str::niveaux, u"Niveaux"},
    // Instructions shown by the exercise help windows.
    {Str::consigne_closure,
        u"Dans cet exercice vous devez retrouver  les mots manquants. Relisez d'abord le texte "
        u"intégral, puis cliquez sur <<commencer>>. La réponse tapée au clavier s'inscrit dans la "
        u"zone coloriée en jaune. L'appui sur la touche ENTREE valide la réponse et fait passer au "
        u"mot suivant. "},
    {Str::consigne_mots_outils,
        u"Dans cet exercice vous devez retrouver les mots outils: ce sont des mots très fréquents "
        u"dans un texte. Respectez leur orthographe. Relisez le texte, puis cliquez sur "
        u"<commencer>>. "},
    {Str::consigne_reconstitution,
        u"Vous devez reconstituer le texte. Relisez d'abord le texte, puis cliquez sur "
        u"<<commencer>>. Vous pouvez  donner les réponses dans un ordre quelconque, mais en "
        u"respectant l'orthographe. "},
    {Str::consigne_reconstitution_joker,
        u"Les mots acceptés sont affichés à toutes leurs positions dans le texte. En cas de "
        u"blocage, utilisez le joker , mais attention, cette option vous fait perdre des points."},
    {Str::consigne_mots_eclairs,
        u"Vous allez travailler la lecture visuelle. Un mot s'affiche très brièvement dans la "
        u"fenêtre à la place des étoiles. Si vous avez lu le mot, retrouvez le parmi les dix "
        u"propositions. Pour faire apparaître le mot <<éclair>> cliquez sur le bouton à droite des "
        u"étoiles, ou appuyez sur la barre d'espace du clavier."},
    {Str::consigne_mots_eclairs_duree,
        u"En cas d'échec, la durée d'affichage est augmentée. En cas de réussite, elle est "
        u"diminuée progressivement."},
    {Str::consigne_phrase_melangee,
        u"Les mots d'une phrase sont affichés dans le désordre en haut de l'écran. Avec la souris, "
        u"faites glisser chaque mot à son emplacement dans la ligne en-dessous ."},
    {Str::consigne_phrase_incomplete,
        u"Une phrase incomplète est affichée en haut de l'écran. Cliquez sur le mot manquant qui "
        u"est parmi les mots proposés en bas de l'écran."},
    {Str::consigne_phrase_sans_espaces,
        u"Une phrase est affichée. Tous les espaces entre les mots ont été supprimés. Avec la "
        u"souris, cliquez entre les mots pour insérer un espace. En cas d'erreur, un clic à gauche "
        u"de l' espace le supprime. Cet exercice foncionne aussi au clavier (touche espace, "
        u"flèches, touche d'effacement)."},
    {Str::consigne_lecture_rapide,
        u"Un mot est affiché sous le texte: relisez rapidement le texte pour le retrouver et  "
        u"cliquez sur le groupe de mots contenant le mot recherché. Dix mots sont proposés "
        u"successivement."},
    {Str::consigne_intrus,
        u"Trois listes de mots sont proposées. Dans chaque liste un mot est un intrus: il n'a pas "
        u"de rapport avec les autres ( un fruit parmi des meubles par exemple). Cliquez sur chaque "
        u"intrus."},
    {Str::consigne_ordre_alphabetique,
        u"Une série de mots est proposée à gauche de l'écran. Avec la souris faites glisser chaque "
        u"mot à droite de l'écran , en mettant les mots par ordre alphabétique."},
    {Str::consigne_memory,
        u"Des cartes retournées sont proposées. Vous devez trouver les cartes semblables. Cliquez "
        u"sur une carte pour la retourner. Il faut trouver l'ensemble des couples en un minimum de "
        u"coups (jeu seul) ou battre l'ordinateur."},
    {Str::consigne_texte_melange,
        u"Des phrases du texte sont affichées dans le désordre. Il s'agit de les remettre en ordre "
        u"en les faisant glisser avec la souris et en utilisant la zone verte."},
    {Str::consigne_texte_a_corriger,
        u"Un texte est affiché avec des mots erronés: il s'agit de les trouver en un temps minimum "
        u"et de cliquer sur eux avec la souris. Quand les 10 mots ont été cliqués, le chronomètre "
        u"s'arrête."},
    {Str::consigne_mots_identiques,
        u"Dans cet exercice, un mot est encadré : cliquez sur le même mot situé dans la liste "
        u"proposée (attention aux mots qui se ressemblent)"},
    // Tutor, advice and group instructions.
    {Str::bonjour, u"Bonjour "},
    {Str::tous_exercices_faits, u"Bien! Tu as fait tous les exercices. "},
    {Str::premier_entrainement, u"C'est ton premier entraînement. "},
    {Str::efficacite_pas_calculable, u"Je ne peux pas encore calculer ton efficacité! "},
    {Str::lis_vite_et_bien, u"Bravo! Tu lis vite et bien! "},
    {Str::reponds_bien_lis_plus_vite, u"Bravo! Tu réponds bien; Essaie de lire un peu plus vite."},
    {Str::trompes_souvent_lis_moins_vite,
        u"Quand je regarde tes exercices, je vois que tu te trompes souvent ; Essaie de lire moins "
        u"vite! "},
    {Str::lecture_performante, u"Bravo! Ta lecture est performante! "},
    {Str::ameliorer_habilete_visuelle,
        u" Il faut améliorer ton habileté visuelle, c'est à dire la vitesse et la précision."},
    {Str::tu_pourrais_faire, u"Tu pourrais faire l'exercice"},
    {Str::consignes_du_groupe, u"Voici les consignes de ton groupe!"},
    {Str::pas_de_consignes, u"Il n'y a pas de consignes pour ton groupe!"},
    {Str::fermer, u"fermer"},
    {Str::consignes, u"Consignes"},
    {Str::tu_lis_a_vitesse, u"Tu lis à une vitesse de "},
    {Str::mots_heure_reponses_justes, u" mots/heure et tes réponses sont justes à "},
    {Str::efficacite_est_de, u"% . Ton efficacité est de "},
    {Str::trompe_souvent_prochaine_fois,
        u"Tu t'es trompé souvent, essaie de lire moins vite la prochaine fois."},
    {Str::conseil_mots_eclairs,
        u"Fais régulièrement l'exercice des Mots éclairs, pour améliorer tes résultats."},
    {Str::exercices_suivants_faits, u"Tu as fait les exercices suivants:"},
    // Dictionary and text information.
    {Str::par_ordre_alphabetique, u"par ordre alphabétique"},
    {Str::par_frequence_croissante, u"par fréquence croissante"},
    {Str::par_longueur_croissante, u"par longueur de mot croissante"},
    {Str::majuscules, u"Majuscules"},
    {Str::imprimer, u"Imprimer"},
    {Str::enregistrer, u"Enregistrer"},
    {Str::mots_differents_deux_points, u"Mots différents:"},
    {Str::liste_des_mots_de, u"Liste des mots de "},
    {Str::nombre_total_mots, u"Nombre total de mots: "},
    {Str::mots_differents_liste, u" Mots différents: "},
    {Str::ecraser_fichier_existant, u"Ecraser le fichier existant ?"},
    {Str::informations_sur_texte, u"Informations sur le texte "},
    {Str::nombre_de_mots, u"Nombre de mots:"},
    {Str::nombre_de_mots_differents, u"Nombre de mots différents:"},
    {Str::nombre_de_phrases, u"Nombre de phrase(s):"},
    {Str::nombre_de_mots_par_phrase, u"Nombre de mots par phrase:"},
    {Str::lisibilite, u"Lisibilité:"},
    // Pupils, groups and results.
    {Str::nom_deux_points, u"NOM:"},
    {Str::annuler, u"Annuler"},
    {Str::eleves_du_groupe, u"Elèves du groupe "},
    {Str::eleves_existants, u"Elèves existants:"},
    {Str::supprimer, u"Supprimer"},
    {Str::ajouter, u"Ajouter"},
    {Str::imprimer_liste, u"Imprimer liste"},
    {Str::mot_de_passe_incorrect, u"Mot de passe incorrect!"},
    {Str::supprimer_resultats_de, u"Voulez-vous vraiment supprimer les résultats de:"},
    {Str::nom_de_l_eleve, u"nom de l'élève:"},
    {Str::nom_deja_enregistre, u"ce nom est déjà enregistré !"},
    {Str::code_eleve, u"Code élève: "},
    {Str::pas_de_fichier_progression, u"Il n'y a pas de fichier progression pour ce groupe!"},
    {Str::resultats_de, u"Résultats de: "},
    {Str::export_question,
        u"Exporte les résultats sous un format texte lisible par un tableur"
        u"\n"
        u"le fichier porte le nom: "},
    {Str::nom_fichier_incorrect, u"Nom de fichier incorrect!"},
    {Str::nom_du_groupe, u"nom du groupe"},
    {Str::huit_caracteres_maximum, u"8 caractères maximum"},
    {Str::enregistrer_resultats_question, u"Veux-tu enregistrer tes résultats ?"},
    {Str::code_incorrect_encore, u"Code incorrect! Encore "},
    {Str::essais, u" essai(s)"},
    {Str::resultats_enregistres, u"Tes résultats sont enregistrés!"},
    {Str::vitesse, u"Vitesse"},
    {Str::comprehension, u"Compréhension"},
    {Str::efficacite, u"Efficacité"},
    {Str::memory, u"Memory"},
    {Str::valeurs_moyennes, u"Valeurs moyennes"},
    {Str::lisibilite_moyenne, u"Lisibilité moyenne des textes:"},
    {Str::moyenne_resultats, u"Moyenne des résultats:"},
    {Str::mots_par_heure, u"mots/heure"},
    {Str::fait, u"fait"},
    {Str::liste_resultats_groupe, u"LISTE DES RESULTATS DES ELEVES DU GROUPE "},
    {Str::nombre_de_valeurs, u"Nombre de valeurs:"},
    {Str::efficacite_depart, u"Efficacité de départ:"},
    {Str::efficacite_actuelle, u"Efficacité actuelle:"},
    {Str::gain, u"Gain:"},
    {Str::moyenne_val_1_a_5, u"(moyenne val 1à 5)"},
    {Str::progression_efficacite, u"Progression du taux d'efficacité"},
    {Str::sans_transfert, u"sans transfert"},
    {Str::avec_transfert, u"avec transfert des noms des élèves du groupe sélectionné"},
    {Str::groupe_selectionne, u"groupe sélectionné:"},
    {Str::groupes_existants, u"groupes existants:"},
    {Str::initialiser_resultats, u"initialiser résultats"},
    {Str::supprimer_groupe_courant_refuse, u"Vous ne pouvez pas supprimer le groupe courant!"},
    {Str::initialiser_groupe_courant_refuse,
        u"Vous ne pouvez pas initialiser les résultats du groupe courant!"},
    // Text messages.
    {Str::texte_trop_long, u"Ce texte est trop long ! (taille maxi=1700 octets)"},
    {Str::texte_tres_court,
        u"Ce texte est très court ! (taille <100 octets), certains exercices risquent un "
        u"disfonctionnement"},
    {Str::pas_de_fichier_externe, u"Pas de fichier externe disponible!"},
    {Str::impression_du_texte, u"    Impression du texte  "},
    {Str::pas_assez_de_mots, u"Le fichier ne contient pas assez de mots!"},
    {Str::texte_ne_contient_que, u"Ce texte ne contient que "},
    {Str::mots_differents_fin, u" mots différents!"},
    {Str::pas_de_phrase, u"Ce texte ne comporte pas de phrase!"},
    {Str::caractere_reserve,
        u"Attention! Votre texte contient le caractère (_) qui est réservé pour la mise en forme "
        u"de cet exercice!"},
    {Str::ponctuation_absente, u"La ponctuation de ce texte est absente !"},
    {Str::texte_incorrect,
        u"Ce texte n'est pas correct. Il faut des majuscules en début de phrase. etc..."},
    {Str::deux_phrases_minimum, u"Il faut au moins deux phrases!"},
    // Memory game remarks of the computer player.
    {Str::memoire_elephant, u"C'est normal, tu as une mémoire d'éléphant! "},
    {Str::super_forme, u"Tu es en super forme aujourdh'ui? "},
    {Str::deteste_ce_jeu, u"Je déteste ce jeu! "},
    {Str::defier_fais_closure, u"Avant de me défier à nouveau, fais un exercice de closure."},
    {Str::revision_circuits, u"Une révision de mes circuits s'impose! "},
    {Str::aurais_pas_triche, u"Tu n'aurais pas triché?"},
    {Str::interdit_de_noter,
        u"Tu sais qu'il est interdit de noter sur un papier, la position des cartes!"},
    {Str::entraines_souvent, u"Tu t'entraînes souvent?"},
    {Str::intuition_humaine, u"Rien ne saurait remplacer l'intuition humaine!"},
    {Str::rejoueras_avec_moi, u"Mais tu rejoueras quand même avec moi?"},
    {Str::droit_d_etre_fier, u"Tu as le droit d'être fier car me battre est un exploit!"},
    {Str::tu_as_gagne, u" Tu as gagné !"},
    {Str::bravo, u"Bravo "},
    {Str::memoire_faiblit, u"J'ai la mémoire qui faiblit! "},
    {Str::encore_un_effort, u"Encore un effort et tu me battras! "},
    {Str::prochaine_fois_je_te_battrai, u"La prochaine fois je te battrai! "},
    {Str::malchance, u"La malchance me poursuit! "},
    {Str::menager_susceptibilite, u"C'est pour ménager ma susceptibilité? "},
    {Str::tirage_au_sort, u"On fait un tirage au sort?"},
    {Str::decider_a_me_battre, u"Quand est-ce que tu vas te décider à me battre?"},
    {Str::peur_de_me_vexer, u"Tu as peur de me vexer?"},
    {Str::suis_retenu, u"Je me suis retenu, pour ne pas te décourager!"},
    {Str::bons_comptes, u"Les bons comptes font les bons amis!"},
    {Str::resultat_on_ne_peut_rester, u"C'est un résultat sur lequel on ne peut rester!"},
    {Str::match_nul, u"Match nul!"},
    {Str::memoire_infaillible, u"C'est normal, j'ai une mémoire infaillible! "},
    {Str::pas_en_forme, u"Tu n'étais pas en forme aujourdh'ui? "},
    {Str::adore_ce_jeu, u"J'adore ce jeu! "},
    {Str::defier_fais_solitaire, u"Avant de me défier à nouveau, fais une partie en solitaire."},
    {Str::modestie, u"Ma modestie m'empêche d'applaudir. "},
    {Str::adversaire_redoutable, u"Je suis un adversaire redoutable! "},
    {Str::poisson_memoire, u"Le poisson, c'est bon pour la mémoire! "},
    {Str::trouve_strategie, u"Si tu veux gagner, trouve une stratégie! "},
    {Str::niveau_debutant_battre, u"Au niveau débutant, je me laisse battre plus facilement. "},
    {Str::pas_triche, u"Et je n'ai pas triché! "},
    {Str::muscle_ta_memoire, u"Muscle ta mémoire, fais un memory en solitaire!"},
    {Str::feras_mieux, u"Tu feras mieux la prochaine fois!"},
    {Str::j_ai_gagne, u"J'ai gagné!"},
    // Password and preferences.
    {Str::mot_de_passe, u"Mot de passe"},
    {Str::saisie_nouveau_mot_de_passe, u"saisie d'un nouveau mot de passe"},
    {Str::mot_de_passe_actuel, u"mot de passe actuel"},
    {Str::nouveau_mot_de_passe, u"nouveau mot de passe"},
    {Str::deuxieme_saisie, u"2 ème saisie"},
    {Str::erreur_de_saisie, u"erreur de saisie"},
    {Str::protection_mot_de_passe, u"Protection par mot de passe:"},
    {Str::protection_resultats_eleve, u" de l'enregistrement des résultats de l'élève"},
    {Str::protection_modification_textes, u" de la modification des textes"},
    {Str::options_exercices, u"Options des exercices:"},
    {Str::liste_interne_disponible, u"liste interne (disponible)"},
    {Str::liste_externe_a, u"liste externe A"},
    {Str::liste_externe_b, u"liste externe B"},
    {Str::liste_externe_c, u"liste externe C"},
    {Str::corrections_des_erreurs, u" corrections des erreurs"},
    {Str::type_d_erreurs, u"type d'erreurs"},
    {Str::deux_eleves_competition, u" deux élèves en compétition"},
    {Str::liste_externe, u" liste externe"},
    {Str::groupe_par_defaut, u"Groupe par défaut:"},
    {Str::fichier_hors_repertoire,
        u"Il faudra saisir ce fichier, car il n'est pas dans le répertoire de Dorvel!"},
    {Str::mot_de_passe_deux_points, u"mot de passe:"},
    {Str::anagramme, u"anagramme"},
    {Str::erreur_une_ou_deux_lettres, u"erreur sur 1 ou 2 lettres"},
    {Str::affichage_d_une_consigne, u" affichage d'une consigne"},
    {Str::intrus_deux_points, u"Intrus:"},
    {Str::pas_de_mot_a_corriger, u"Ce texte n'a aucun mot que l'on puisse changer en erreur."},
};

// Each entry names its own slot, so a text slipped in or left out breaks the build
// instead of shifting every later caption by one.
constexpr bool entries_in_fill_order()
{
    // The length is compared first because the loop sees only the entries that are present. If the
    // last text were left out, all the others would still stand at their own positions and the
    // loop would find nothing wrong, yet a lookup of the last identifier would run past the end of
    // the list. count_ stands one past the last text, so it equals the number of entries and needs
    // no entry itself.
    if (std::size(entries) != static_cast<std::size_t>(Str::count_))
        return false;
    // Compares each identifier with its index. text_language must be 0, texte 1 and
    // saisir_nouveau_texte 2; if the last two were swapped, the entry at index 1 would carry the
    // value 2 and the check would fail there.
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // This also catches an identifier listed twice, without a separate search: its value can
        // equal only one index, so at least one of the two entries is out of place.
        if (static_cast<std::size_t>(entries[i].id) != i)
            return false;
    }
    // With equal lengths and every identifier at its own index, each value from 0 to count_ - 1
    // has exactly one entry. The wording is not compared with anything: two captions exchanged
    // between entries whose identifiers stay in place would still pass.
    return true;
}
// The check runs in the compiler and costs nothing when the program starts. It works only while
// the table and the function stay constexpr. When it fails, compare the order of Str with the
// order of the table, from the first entry that differs.
static_assert(entries_in_fill_order(), "interface texts must be listed once each, in Str order");

} // namespace

// The list is taken by value and moved into place, so a caller that hands over a temporary or a
// moved list pays for no copy of the texts. The length is not examined here: the list must hold
// one text for each Str value, in the same order, and a list that is too short would show only
// when a missing text is looked up.
InterfaceStrings::InterfaceStrings(QStringList texts)
    : texts_(std::move(texts))
{
}

// The lookup takes the same time for every text, as the identifier's value is the index. The
// reference points into the list held by this object and must not be used after the object is
// gone. A reference taken straight from the temporary that fill_interface_strings() returns would
// dangle at the end of that statement. Code that needs a text for longer can copy the QString,
// which is cheap because Qt shares the characters between copies.
const QString& InterfaceStrings::operator[](Str id) const
{
    // count_ marks the end and has no text, so the upper bound is strict and the last valid value
    // is count_ - 1. Q_ASSERT does nothing in builds that define QT_NO_DEBUG, so callers must pass
    // a real identifier and not rely on being stopped here.
    Q_ASSERT(id >= Str::text_language && id < Str::count_);
    // QStringList is indexed by the signed qsizetype, hence the cast. The method is const, so the
    // const operator of the list is chosen: it returns a reference without detaching, and no copy
    // of the list is made even when its data is shared.
    return texts_[static_cast<qsizetype>(id)];
}

// Gives the first text of the list, "Français" in this table, which names the language of the
// texts.
const QString& InterfaceStrings::text_language() const
{
    // The lookup goes through the operator above, so the same bounds check and the same lifetime
    // of the reference apply.
    return (*this)[Str::text_language];
}

// Every call builds a new list with its own copies of the texts, so it is meant to be called once
// and the result shared. AppContext keeps only a reference to that result: whoever calls this must
// store it and keep it alive for as long as any window can read a text from it.
InterfaceStrings fill_interface_strings()
{
    QStringList texts;
    // The table is known to hold exactly count_ entries, so the space is set aside once and the
    // list does not grow while it is filled.
    texts.reserve(static_cast<qsizetype>(Str::count_));
    // The order of appending decides the index of each text, so every entry must add exactly one
    // string. Skipping an entry, even an empty one, would move all later texts down by one place,
    // and the check made during the build would not notice, as it looks at the table and not at
    // this list. The view is given its length, so no closing null is searched for, and toString()
    // copies the characters into a QString that owns them.
    for (const Entry& entry : entries)
        texts.append(
            QStringView(entry.text.data(), static_cast<qsizetype>(entry.text.size())).toString());
    // texts is a named variable, so without the move the constructor's parameter would be a copy
    // that shares its data. Moved, the list has the returned object as its single owner.
    return InterfaceStrings(std::move(texts));
}

} // namespace dorvel
