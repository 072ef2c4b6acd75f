/*
 * Holds the interface text of a start window and five editors as one flat structure of strings,
 * grouped by the window that shows them, with a small group shared between editors. The strings
 * come from a single call to fill_util_strings(), which hands back the whole set by value. The
 * structure has no behaviour of its own and checks nothing.
 */
#pragma once
// Every caption and message of Fabrimot, in French, filled once at start.

#include <QString>

namespace dorvel::authoring {

// No member has an initialiser, so one that is added here but never assigned still compiles and
// shows up as blank text: extend the filling function along with this list. As an aggregate it can
// also be initialised by position, where inserting or reordering members would shift every later
// string.
struct UtilStrings {
    QString language;
    // The start window and its menu.
    QString fichier, quizz, intrus, mots_outils, mots_identiques, consignes, quitter;
    QString utilitaire, sous_titre, version, aide_activer, aide;
    QString bouton_quiz, bouton_intrus, bouton_outils, bouton_identiques, bouton_consignes;
    // Shared by the editors.
    QString bouton_droit, ecriture_impossible, caractere_impossible;
    // The instructions editor.
    QString consigne, liste_groupes, nom_fichier_consignes, enregistrer, modifier, supprimer, fin,
        couper, copier, coller, enregistrer_consigne, pas_de_consignes, consigne_incorrecte,
        supprimer_question, consigne_lancement, consigne_groupe, consigne_trop_longue;
    // The tool-word list maker.
    QString mots_outils_titre, effacer_mot, sauver_fichier, ouvrir_texte, enregistrer_mots,
        texte_trop_long, texte_trop_court, erreur_ouverture, editeur_de_texte, maxi_39, aucun_mot,
        erreur_enregistrement, aide_outils, hint_texte, hint_liste, hint_effacer, liste_mots,
        nombre_mots, texte_ouvert;
    // The quiz editor.
    QString question_no, serie_compte, reponse_exacte, reponses_fausses, nouvelle, effacer,
        ouvrir_serie, creer_serie, sauver_serie, imprimer_serie, fiche_incorrecte, maxi_50,
        effacer_question, au_moins_5, enregistrer_serie, questions_de_la_serie, filtre_qcm,
        question_texte, reponse_fausse, premiere_question, question_precedente, question_suivante,
        derniere_question, valider, annuler, serie_vide, serie_binaire, serie_illisible,
        impression_impossible;
    // The identical-words series editor.
    QString serie, fichier_externe, premiere_serie, serie_precedente, serie_suivante,
        derniere_serie, ajouter, mots_manquants, six_series_minimum, le_fichier, n_existe_pas,
        contient, series_mot, maxi_400, plus_de_400, lignes_coupees, ecrit_en_utf8,
        fichier_inchange, mot_numero, nom_premiere, nom_precedente, nom_suivante, nom_derniere;
    // The odd-one-out list editor.
    QString intrus_titre, theme_label, remplacer, nouveau_theme, supprimer_theme, ouvrir_intrus,
        creer_intrus, sauver_intrus, imprimer_fichier, filtre_intrus, douze_mots, quatre_themes,
        pas_un_fichier_intrus, plus_de_49_themes, lu_en_utf8, hint_listmot, hint_mot_saisi,
        hint_ajouter, hint_remplacer, hint_supprimer, hint_theme, theme_precedent, theme_suivant,
        nom_theme, numero_theme, nombre_themes, mots_theme, nombre_mots_theme, mot_saisi;
};

// The result belongs to the caller and is tied to no shared object in this interface; copying it
// is cheap because QString shares its characters until one copy is changed.
UtilStrings fill_util_strings();

} // namespace dorvel::authoring
