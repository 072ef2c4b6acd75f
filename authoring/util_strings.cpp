/*
 * Fills one UtilStrings value with the French texts of the authoring windows and returns it. The
 * windows use some fields whole and join others with file names, numbers or further fields, so a
 * blank at the start or end of a text can be part of the finished sentence. Several fields serve
 * more than one place, which makes a change here show in menus, window texts and messages alike.
 * The order of the assignments has no effect.
 */
#include "authoring/util_strings.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

UtilStrings fill_util_strings()
{
    UtilStrings s;
    s.language = u"Français"_s;
    s.fichier = u"Fichier"_s;
    s.quizz = u"Quizz"_s;
    s.intrus = u"Intrus"_s;
    s.mots_outils = u"Mots outils"_s;
    // Besides the menu entry, this is the title of the messages shown by mot_discr.
    s.mots_identiques = u"Mots identiques"_s;
    s.consignes = u"Consignes"_s;
    s.quitter = u"Quitter"_s;
    // intro draws this title and the subtitle at fixed points, where the text is neither wrapped
    // nor shortened, so a much longer one would run under the logo.
    s.utilitaire = u"Utilitaire"_s;
    s.sous_titre = u"de création de fichiers pour Dorvel"_s;
    s.version = u"Version 3.3 pour Windows 95-98"_s;
    s.aide_activer = u"activer messages d'aide"_s;
    s.aide = u"aide"_s;
    // The five bouton_ texts do not appear on the button faces, which carry icons. Each serves as
    // label, tooltip and accessible name, so it has to make sense when read alone.
    s.bouton_quiz = u"fichier de questions pour le Quiz"_s;
    s.bouton_intrus = u"fichier externe de mots pour l'exercice Intrus"_s;
    s.bouton_outils = u"fichier de mots à supprimer pour l'exercice Mots outils"_s;
    s.bouton_identiques = u"fichier externe de mots pour l'exercice Mots identiques"_s;
    s.bouton_consignes = u"fichier de consignes"_s;

    s.bouton_droit = u"Bouton droit interdit!"_s;
    s.ecriture_impossible = u"Le fichier n'a pas pu être enregistré : "_s;
    s.caractere_impossible = u"Ce caractère ne peut pas être enregistré : "_s;

    s.consigne = u"Consigne"_s;
    s.liste_groupes = u"liste des groupes"_s;
    s.nom_fichier_consignes = u"nom du fichier des consignes:"_s;
    // The messages in ecrit_en_utf8 and fichier_inchange quote this word as the name of the
    // button, so all three have to change together.
    s.enregistrer = u"Enregistrer"_s;
    s.modifier = u"Modifier"_s;
    s.supprimer = u"Supprimer"_s;
    s.fin = u"Fin"_s;
    s.couper = u"Couper"_s;
    s.copier = u"Copier"_s;
    s.coller = u"Coller"_s;
    s.enregistrer_consigne = u"Enregistrer la consigne?"_s;
    s.pas_de_consignes = u"Il n'y a pas de consignes pour ce groupe!"_s;
    s.consigne_incorrecte = u"Consigne absente ou incorrecte!"_s;
    s.supprimer_question = u"Supprimer?"_s;
    s.consigne_lancement = u"Consigne proposée au lancement de Dorvel"_s;
    s.consigne_groupe = u"Consigne proposée aux membres du groupe: "_s;
    s.consigne_trop_longue
        = u"Ce fichier de consignes est trop long pour être modifié : il est seulement affiché."_s;

    // This has the same text as mots_outils but is a separate field; changing one leaves the other
    // as it was. The same holds for intrus_titre and intrus.
    s.mots_outils_titre = u"Mots outils"_s;
    s.effacer_mot = u"Effacer mot"_s;
    s.sauver_fichier = u"Sauver fichier"_s;
    s.ouvrir_texte = u"Ouvrir texte"_s;
    // Although it stands among the tool-word texts, mot_discr asks this question too when it is
    // closed with unsaved changes.
    s.enregistrer_mots = u"Enregistrer les mots ?"_s;
    // The limits in these messages are plain text, not built from a constant, so a changed limit
    // means changing the wording by hand.
    s.texte_trop_long = u"Ce texte est trop long ! (taille maxi=1700 octets)"_s;
    s.texte_trop_court = u"Ce texte est trop court ! (taille mini=100 octets) "_s;
    s.erreur_ouverture = u"Erreur lors d'une tentative d'ouverture de fichier, réessayez."_s;
    s.editeur_de_texte = u"Editeur de texte"_s;
    s.maxi_39 = u"39 mots au maximum!"_s;
    s.aucun_mot = u"Il n'y aucun mot dans la liste!"_s;
    // mot_discr puts a line break and the error text after this, so it has no closing punctuation.
    s.erreur_enregistrement = u"erreur à l'enregistrement"_s;
    s.aide_outils = u"on peut associer 3 fichiers (extension  .da1, da2 et da3) à chaque texte "_s;
    s.hint_texte = u"double-cliquer sur les mots à lister"_s;
    s.hint_liste = u"liste des mots à enregistrer"_s;
    s.hint_effacer
        = u"supprime le mot sélectionné dans la liste: un double-clic sur un mot l'efface aussi"_s;
    s.liste_mots = u"mots choisis"_s;
    s.nombre_mots = u"nombre de mots choisis"_s;
    s.texte_ouvert = u"texte ouvert"_s;

    s.question_no = u"question n°"_s;
    s.serie_compte = u"la série en compte:"_s;
    s.reponse_exacte = u"réponse exacte"_s;
    s.reponses_fausses = u"réponses fausses"_s;
    s.nouvelle = u"Nouvelle"_s;
    s.effacer = u"Effacer"_s;
    s.ouvrir_serie = u"Ouvrir une série"_s;
    s.creer_serie = u"Créer une série"_s;
    s.sauver_serie = u"Sauver la série"_s;
    s.imprimer_serie = u"Imprimer la série"_s;
    s.fiche_incorrecte = u"cette fiche n'est pas correcte!"_s;
    s.maxi_50 = u"Maxi 50 questions!"_s;
    s.effacer_question = u"voulez-vous vraiment effacer cette question?"_s;
    s.au_moins_5 = u"il faut au moins 5 questions!"_s;
    s.enregistrer_serie = u"voulez-vous enregistrer la série actuelle?"_s;
    s.questions_de_la_serie = u"Questions de la série "_s;
    // A description and a pattern parted by a bar. The extension stands in both halves, so both
    // have to change together.
    s.filtre_qcm = u"text files (*.qcm)|*.qcm"_s;
    s.question_texte = u"question"_s;
    s.reponse_fausse = u"réponse fausse "_s;
    s.premiere_question = u"première question"_s;
    s.question_precedente = u"question précédente"_s;
    s.question_suivante = u"question suivante"_s;
    s.derniere_question = u"dernière question"_s;
    s.valider = u"Valider la question"_s;
    s.annuler = u"Annuler"_s;
    s.serie_vide = u"Ce fichier ne contient aucune question : la série est vide."_s;
    s.serie_binaire = u"Ce fichier n'est pas une série de questions : rien n'a été ouvert."_s;
    s.serie_illisible = u"Ce fichier ne peut pas être lu : rien n'a été ouvert."_s;
    s.impression_impossible = u"L'impression n'a pas pu se faire."_s;
    // Used both as the visible label before the series counter and as the accessible name of the
    // counter.
    s.serie = u"Série:"_s;
    s.fichier_externe = u"fichier externe:"_s;
    // These four are only the faces of the browse buttons; nom_premiere to nom_derniere below say
    // in words what each one does.
    s.premiere_serie = u"I<"_s;
    s.serie_precedente = u"<"_s;
    s.serie_suivante = u">"_s;
    s.derniere_serie = u">I"_s;
    s.ajouter = u"Ajouter"_s;
    // The number of missing words is added directly after this text, so the final blank keeps them
    // apart.
    s.mots_manquants = u"mots manquants: "_s;
    // Shown when a series is refused because there are too few, and again in the help text when
    // the list holds a single series.
    s.six_series_minimum = u"Vous devez saisir 6 séries (6x6 mots) minimum"_s;
    // Opens sentences whose next part is the file name in angle brackets. The endings, such as
    // n_existe_pas and contient, therefore begin with a blank: "Le fichier <...> n'existe pas!".
    s.le_fichier = u"Le fichier "_s;
    s.n_existe_pas = u" n'existe pas!"_s;
    s.contient = u" contient "_s;
    s.series_mot = u" séries "_s;
    // A whole sentence, unlike plus_de_400 below, since it stands alone when the list is full and
    // on a line of its own at the end of the help text.
    s.maxi_400 = u"Vous pouvez saisir 400 séries de 6 mots maximum."_s;
    s.plus_de_400 = u" contient plus de 400 séries : seules les 400 premières sont gardées."_s;
    s.lignes_coupees
        = u" a des lignes trop longues ou est trop grand : ce qui dépasse est laissé de côté."_s;
    // The adjacent literals are joined into one string, and the suffix on the last applies to the
    // whole. The blank before the closing quote of the first keeps "et" and the next word apart.
    s.ecrit_en_utf8 = u" a été écrit en UTF-8 par un autre éditeur : il est lu ainsi, et "
                      u"« Enregistrer » l'écrira en Windows-1252, comme Dorvel l'attend."_s;
    s.fichier_inchange = u"Le fichier n'est changé que par « Enregistrer »."_s;
    // The box number is added here, counted from 1, so the first box is announced as "mot 1".
    s.mot_numero = u"mot "_s;
    s.nom_premiere = u"première série"_s;
    s.nom_precedente = u"série précédente"_s;
    s.nom_suivante = u"série suivante"_s;
    s.nom_derniere = u"dernière série"_s;

    s.intrus_titre = u"Intrus"_s;
    s.theme_label = u"Thème"_s;
    s.remplacer = u"Remplacer"_s;
    s.nouveau_theme = u"Nouveau thème"_s;
    s.supprimer_theme = u"Supprimer thème"_s;
    s.ouvrir_intrus = u"Ouvrir fichier Intrus"_s;
    s.creer_intrus = u"Créer fichier Intrus"_s;
    s.sauver_intrus = u"Sauver fichier Intrus"_s;
    s.imprimer_fichier = u"Imprimer fichier"_s;
    s.filtre_intrus = u"text files (*.itr)|*.itr"_s;
    s.douze_mots = u"Il faut au moins 12 mots par thème!"_s;
    s.quatre_themes = u"Il faut au moins 4 thèmes par fichier!"_s;
    // The leading blank shows that this text continues a sentence. The blanks at the ends of the
    // first two pieces are needed as well, because the pieces are joined without any space.
    s.pas_un_fichier_intrus = u" n'est pas un fichier de mots : il contient des octets qui ne sont "
                              u"pas du texte (fichier binaire ou autre codage). Il n'a pas été "
                              u"ouvert."_s;
    s.plus_de_49_themes
        = u"Ce fichier contient plus de 49 thèmes : seuls les 49 premiers ont été lus."_s;
    s.lu_en_utf8 = u"Ce fichier était enregistré en UTF-8 : il sera enregistré en Windows-1252."_s;
    s.hint_listmot
        = u"Pour remplir la liste, utiliser la zone de saisie. Cliquer un mot pour l'éditer."_s;
    s.hint_mot_saisi = u"Zone d'édition du mot cliqué ou de saisie d'un mot nouveau"_s;
    s.hint_ajouter = u"ajoute le mot  de la zone d'édition à la liste"_s;
    s.hint_remplacer = u"Remplace le mot cliqué par le contenu de la zone d'édition"_s;
    s.hint_supprimer = u"Supprime le mot cliqué."_s;
    s.hint_theme = u"thème de la liste (1er mot de la liste)"_s;
    s.theme_precedent = u"thème précédent"_s;
    s.theme_suivant = u"thème suivant"_s;
    s.nom_theme = u"nom du thème"_s;
    s.numero_theme = u"numéro du thème"_s;
    s.nombre_themes = u"nombre de thèmes"_s;
    s.mots_theme = u"mots du thème"_s;
    s.nombre_mots_theme = u"nombre de mots du thème"_s;
    s.mot_saisi = u"mot saisi"_s;
    return s;
}

} // namespace dorvel::authoring
