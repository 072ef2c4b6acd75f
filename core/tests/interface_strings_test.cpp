/*
 * Checks the table of interface texts that fill_interface_strings builds. One test compares the
 * table's size and order with the Str enumeration, another compares chosen entries with exact
 * expected texts, a third asks whether each entry can be encoded in Windows-1252, and the last
 * joins two entries around a number. They share a fixture class that holds the table, and none
 * depends on another having run.
 */
#include "core/interface_strings.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

class InterfaceStringsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the table is filled again every
    // time; const keeps a test body from altering it.
    const InterfaceStrings strings = fill_interface_strings();
};

TEST_F(InterfaceStringsTest, HoldsTheTextLanguageAndEveryListedTextOnce)
{
    // The text language first, then the 291 texts of the windows.
    constexpr int expected_texts = 1 + 291;
    // With enumerators numbered from 0 without gaps, count_ equals the number of entries before
    // it: 292 here, with valid indexes 0 to 291.
    EXPECT_EQ(static_cast<int>(Str::count_), expected_texts);
    // ASSERT ends the test on a wrong size; with EXPECT the loop below could index past the end of
    // a shorter list.
    ASSERT_EQ(strings.all().size(), expected_texts);

    EXPECT_EQ(strings.text_language(), u"Français"_s);
    EXPECT_EQ(strings.all().first(), u"Français"_s);
    for (int i = 0; i < expected_texts; ++i) {
        SCOPED_TRACE(i);
        // Addresses are compared, not texts: "seul" occurs under several enumerators, and equal
        // wording would hide an entry found at the wrong position. This also requires operator[]
        // to refer to the same storage that all() exposes.
        EXPECT_EQ(&strings[static_cast<Str>(i)], &strings.all()[i]);
        // An entry that was never filled would be an empty QString, which the address check cannot
        // notice.
        EXPECT_FALSE(strings.all()[i].isEmpty());
    }
}

// The first and last text of each window group (a text slipped in or dropped shows at a
// boundary), the repeated words that each have their own entry, and the texts whose
// spaces and spelling are easy to lose.
TEST_F(InterfaceStringsTest, KeepsTextsCharacterForCharacter)
{
    struct Case {
        Str id;
        QString text;
    };
    // Adjacent literals join with nothing between them, so a space at the end of a source line
    // belongs to the text, as do leading, trailing and double spaces. Spelling and punctuation are
    // expected exactly as they stand; a change to an interface text listed here needs the same
    // change in its row, or the test fails.
    const Case cases[] = {
        {Str::texte, u"Texte"_s},
        {Str::reconstitution_seul, u"seul"_s},
        {Str::reconstitution_a_deux, u"à deux"_s},
        {Str::memory_images_seul, u"seul"_s},
        {Str::memory_images_debutant, u"débutant"_s},
        {Str::memory_mots_seul, u"seul"_s},
        {Str::memory_mots_confirme, u"confirmé"_s},
        {Str::a_propos, u"A propos..."_s},
        {Str::eleve_deux_points, u"Elève:"_s},
        {Str::nouveau, u"nouveau"_s},
        {Str::groupe_deux_points, u"Groupe: "_s},
        {Str::commencer, u"Commencer"_s},
        {Str::reponses_exactes, u"réponse(s)exacte(s):"_s},
        {Str::secondes, u"s"_s},
        {Str::texte_protege, u"Texte protégé!"_s},
        {Str::encore_trompe_trois_mots,
            u"Non! Tu t'es encore trompé! Voici 3 mots, la réponse est parmi eux. Clique-la!"_s},
        {Str::pas_bonne_reponse_liste,
            u"Non!  Ce n'est pas la bonne réponse. La réponse est dans cette liste: tu peux la "
            u"cliquer ou la mémoriser!"_s},
        {Str::fichier, u"Fichier "_s},
        {Str::pas_disponible, u" pas disponible!"_s},
        {Str::trouve_les, u"Trouve les "_s},
        {Str::qui_manquent_dans_texte, u" qui manquent dans le texte."_s},
        {Str::pas_de_mots_du_type, u"Ce texte ne contient pas les mots du type: "_s},
        {Str::mots_a_ranger, u"mots à ranger:"_s},
        {Str::clic_simple, u"Il faut faire un clic simple! Pas de double-clic!"_s},
        {Str::facile, u"facile"_s},
        {Str::intrus_theme,
            u"Non! L'intrus est un mot qui n'appartient pas au thème de cette liste qui est: "_s},
        {Str::question_numero, u"question n°"_s},
        {Str::activation_liste_interne, u" Activation de la liste interne!"_s},
        {Str::questions, u" questions!"_s},
        {Str::suivant, u"Suivant"_s},
        {Str::niveaux, u"Niveaux"_s},
        {Str::consigne_closure,
            u"Dans cet exercice vous devez retrouver  les mots manquants. Relisez d'abord le "
            u"texte intégral, puis cliquez sur <<commencer>>. La réponse tapée au clavier "
            u"s'inscrit dans la zone coloriée en jaune. L'appui sur la touche ENTREE valide la "
            u"réponse et fait passer au mot suivant. "_s},
        {Str::consigne_mots_outils,
            u"Dans cet exercice vous devez retrouver les mots outils: ce sont des mots très "
            u"fréquents dans un texte. Respectez leur orthographe. Relisez le texte, puis "
            u"cliquez sur <commencer>>. "_s},
        {Str::consigne_phrase_sans_espaces,
            u"Une phrase est affichée. Tous les espaces entre les mots ont été supprimés. Avec la "
            u"souris, cliquez entre les mots pour insérer un espace. En cas d'erreur, un clic à "
            u"gauche de l' espace le supprime. Cet exercice foncionne aussi au clavier (touche "
            u"espace, flèches, touche d'effacement)."_s},
        {Str::consigne_mots_identiques,
            u"Dans cet exercice, un mot est encadré : cliquez sur le même mot situé dans la liste "
            u"proposée (attention aux mots qui se ressemblent)"_s},
        {Str::bonjour, u"Bonjour "_s},
        {Str::ameliorer_habilete_visuelle,
            u" Il faut améliorer ton habileté visuelle, c'est à dire la vitesse et la précision."_s},
        {Str::mots_heure_reponses_justes, u" mots/heure et tes réponses sont justes à "_s},
        {Str::efficacite_est_de, u"% . Ton efficacité est de "_s},
        {Str::exercices_suivants_faits, u"Tu as fait les exercices suivants:"_s},
        {Str::par_ordre_alphabetique, u"par ordre alphabétique"_s},
        {Str::mots_differents_liste, u" Mots différents: "_s},
        {Str::ecraser_fichier_existant, u"Ecraser le fichier existant ?"_s},
        {Str::lisibilite, u"Lisibilité:"_s},
        {Str::nom_deux_points, u"NOM:"_s},
        {Str::export_question,
            u"Exporte les résultats sous un format texte lisible par un tableur\nle fichier porte "
            u"le nom: "_s},
        {Str::essais, u" essai(s)"_s},
        {Str::moyenne_val_1_a_5, u"(moyenne val 1à 5)"_s},
        {Str::liste_resultats_groupe, u"LISTE DES RESULTATS DES ELEVES DU GROUPE "_s},
        {Str::initialiser_groupe_courant_refuse,
            u"Vous ne pouvez pas initialiser les résultats du groupe courant!"_s},
        {Str::texte_trop_long, u"Ce texte est trop long ! (taille maxi=1700 octets)"_s},
        {Str::texte_tres_court,
            u"Ce texte est très court ! (taille <100 octets), certains exercices risquent un "
            u"disfonctionnement"_s},
        {Str::impression_du_texte, u"    Impression du texte  "_s},
        {Str::texte_incorrect,
            u"Ce texte n'est pas correct. Il faut des majuscules en début de phrase. etc..."_s},
        {Str::deux_phrases_minimum, u"Il faut au moins deux phrases!"_s},
        {Str::memoire_elephant, u"C'est normal, tu as une mémoire d'éléphant! "_s},
        {Str::super_forme, u"Tu es en super forme aujourdh'ui? "_s},
        {Str::tu_as_gagne, u" Tu as gagné !"_s},
        {Str::bravo, u"Bravo "_s},
        {Str::match_nul, u"Match nul!"_s},
        {Str::pas_en_forme, u"Tu n'étais pas en forme aujourdh'ui? "_s},
        {Str::j_ai_gagne, u"J'ai gagné!"_s},
        {Str::mot_de_passe, u"Mot de passe"_s},
        {Str::deuxieme_saisie, u"2 ème saisie"_s},
        {Str::liste_externe, u" liste externe"_s},
        {Str::fichier_hors_repertoire,
            u"Il faudra saisir ce fichier, car il n'est pas dans le répertoire de Dorvel!"_s},
    };
    for (const Case& c : cases) {
        // Two rows can hold the same text, so the enumerator's number, printed on failure, tells
        // which entry went wrong.
        SCOPED_TRACE(static_cast<int>(c.id));
        // EXPECT lets the remaining rows run after a mismatch, so one run reports them all. The
        // comparison is exact: "Groupe:" would not equal "Groupe: ".
        EXPECT_EQ(strings[c.id], c.text);
    }
}

// Covers the whole list, including entries without a row above, so a character outside
// Windows-1252 is caught wherever it is added.
TEST_F(InterfaceStringsTest, EveryTextFitsTheWindowsCodePage)
{
    for (int i = 0; i < strings.all().size(); ++i) {
        SCOPED_TRACE(i);
        // toStdString gives UTF-8, so the failure message can still show a character that the code
        // page lacks.
        EXPECT_TRUE(cp1252::can_encode(strings.all()[i])) << strings.all()[i].toStdString();
    }
}

TEST_F(InterfaceStringsTest, MessageWithANumberKeepsTheSignSpace)
{
    // Nothing is added between the three pieces, so each space in the result comes from one of
    // them: two stand before the 7 and one after it. Trimming those spaces from a piece would show
    // up here.
    const QString message
        = strings[Str::texte_ne_contient_que] + number_text(7) + strings[Str::mots_differents_fin];
    EXPECT_EQ(message, u"Ce texte ne contient que  7 mots différents!"_s);
}

} // namespace
} // namespace dorvel
