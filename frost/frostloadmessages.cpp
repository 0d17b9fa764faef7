/*
 * Builds the text shown for a numeric load code by joining the pieces listed in one row of a
 * constant table. The code is the row's index, and each piece is either a literal, translated or
 * fixed, or a slot for one of the caller's three values. message walks the row from left to right
 * and stops at the first End piece or after the sixth. Translation takes place at that moment, not
 * when the table is built, so the text follows the translators installed at the time of the call.
 */
#include "frostloadmessages.h"

#include <QCoreApplication>

namespace {

// One fragment of a message: what kind it is and, for the two literal kinds, its characters. The
// table is built from string literals, so nothing here owns or frees memory.
struct Piece
{
    // End must stay 0. Rows shorter than six pieces are completed with zeros by the language, and
    // it is this value that turns the filler into an end mark. Text goes through translation and
    // Fixed does not; Number, First and Second stand for the arguments n, p and q of message.
    enum Kind { End = 0, Text, Fixed, Number, First, Second };
    Kind kind;
    // Null for Number, First and Second, whose content comes from the call; only the Text and
    // Fixed cases may read it.
    const char *text; // UTF-8
};

// Each entry's pieces in order, at most six; the rest of a row is End.
using Entry = Piece[6];

// Position is meaning: the index is the code callers pass, so inserting, removing or moving a row
// changes the message of the codes after it. The index is not the number printed in the text: code
// 2 prints "Erreur n°1" and code 5 prints "Erreur n°13". QT_TRANSLATE_NOOP only marks a literal
// for Qt's extraction tool and leaves it unchanged; its context must remain the one given to
// translate below. Spaces, brackets and line breaks next to a value belong to the literals, since
// nothing is added between pieces.
const Entry ENTRIES[FrostLoadMessages::COUNT] = {
    {{Piece::Fixed, "chargement OK Vorel"}, {Piece::Number, nullptr}},
    {{Piece::Fixed, "Lecture Structure de base OK"}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°1. Impossible d'ouvrir le fichier sélectionné")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°2. Le format du fichier n'est pas reconnu ou il est "
                                                     "incorrect pour une structure de dimensionnement au gel")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", "Erreur n°12. Le nombre de couches n'est pas compris entre 1 et 18")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°13. Le nombre de champs trouvé (= ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          ") pour lire les paramètres d'une couche est différent du nombre (= 5) de paramètres à lire ligne ")},
     {Piece::First, nullptr},
     {Piece::Fixed, "\n"},
     {Piece::Second, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°14.0. Le champ n°1 (épaisseur) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°14.1. Le champ n°2 (module) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°14.2. Le champ n°3 (Nu) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°14.3. Le champ n°4 (interface) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", "Erreur n°15. Le nombre de variantes est incorrect (< 0 ou > 50) (ligne ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", ", contenu : \n")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject",
                                     "Erreur n°16. Le code du type de variantes est incorrect (< 0 ou > 2) (ligne ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", ", contenu : \n")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°17.0. Le nombre de champs (")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", ") trouvé pour les variantes est différent du nombre de variantes-1 (")},
     {Piece::First, nullptr},
     {Piece::Fixed, ")"}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°17.1. La valeur de la variante n°")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " de la couche n°")},
     {Piece::First, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est incorrect (champ n°1 = variante n°1)")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", "Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°23. Le nombre de champs trouvé (= ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          ") pour lire les paramètres d'une couche est différent du nombre (= 11) de paramètres à lire ligne ")},
     {Piece::First, nullptr},
     {Piece::Fixed, "\n"},
     {Piece::Second, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.0. Le champ n°1 (épaisseur) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.2. Le champ n°3 (Ro) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.3. Le champ n°4 (W) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.6. Le champ n°7 (numéro de bibliothèque) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.7. Le champ n°8 (index bdd mat) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.8. Le champ n°9 (température ) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.9. Le champ n°10 (frequence ) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°24.10. Le champs n°11 (interface) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est invalide : ")},
     {Piece::First, nullptr}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", "Erreur n°25. Le nombre de variantes est incorrect (< 0 ou > 50) (ligne ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", ", contenu \n: ")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject",
                                     "Erreur n°26. Le code du type de variantes est incorrect (< 0 ou > 2) (ligne ")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", ", contenu : \n")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°27.0. Le nombre de champs (")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", ") trouvé pour les variantes est différent du nombre de variantes-1 (")},
     {Piece::First, nullptr},
     {Piece::Fixed, ")"}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Erreur n°27.1. La valeur de la variante n°")},
     {Piece::Number, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " de la couche n°")},
     {Piece::First, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " est incorrect (champ n°1 = variante n°1)")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          "Avertissement n°11. Le premier champ de la dernière couche ne contient pas la valeur \"infini\"")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          "Avertissement n°12. Le champ n°4 (interface) de la dernière couche ne contient pas la valeur \"xxx\"")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°13. Aucune correspondance pour le matériau : ")},
     {Piece::First, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", " n'a été trouvée dans les bibliothèques chargées")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°14. Une correspondance pour le matériau : ")},
     {Piece::First, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject",
                        " a été trouvée parmi les bibliothèques chargées \nmais son module ne correspondait pas au "
                        "module pour la norme standard à une température de 15°C et une fréquence de 10Hz")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          "Avertissement n°21. Le premier champ de la dernière couche ne contient pas la valeur \"infini\"")}},
    {{Piece::Text, QT_TRANSLATE_NOOP(
                       "FrostProject",
                       "Avertissement n°22. Le nom et le code de la bibliothèque ne correspondent pas pour la couche")},
     {Piece::Number, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°23.0. L'identifiant du materiau de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject",
                        " n'existe pas pour cette bibliothèque\n Le type autre a été assigné à ce materiau")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°23.1. Le nom du matériau de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", " ne correspond pas à son identifiant dans la bibliothèque de materiaux")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°24.4. Le champ n°5 (type mat ) de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject",
                        " contient un type de matériau inconnu , ce matériau est donc passé en type autre")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°25. Le nu du matériau de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          " ne correspond pas à celui du matériau de la bibliothèque. \n Ce dernier à donc été passé en type autre")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°26. Le module du matériau de la couche ")},
     {Piece::Number, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP(
          "FrostProject",
          " ne correspond pas à celui du matériau de la bibliothèque. \n Ce dernier à donc été passé en type autre")}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°27. La bibliothèque : ")},
     {Piece::First, nullptr},
     {Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject", " n'est pas chargée.\n Le type autre a été assigné au matériau de la couche ")},
     {Piece::Number, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Avertissement n°28. Le matériau \"")},
     {Piece::First, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "\" n'a pas été trouvé dans la bibliothèque \"")},
     {Piece::Second, nullptr},
     {Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "\". Le type autre a été assigné au matériau de la couche ")},
     {Piece::Number, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "Extension inapropriée")}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject",
                        "Erreur n°18. La ligne comportant le nombre et le code de variante est incorrecte :\n")},
     {Piece::First, nullptr}},
    {{Piece::Text,
      QT_TRANSLATE_NOOP("FrostProject",
                        "Erreur n°28. La ligne comportant le nombre et le code de variante est incorrecte :\n")},
     {Piece::First, nullptr}},
    {{Piece::Text, QT_TRANSLATE_NOOP("FrostProject", "fin")}},
};

} // namespace

// Each value appears where the row places its slot, whatever the order of the parameters: code 12
// with n = 3 and p = "4" gives "Erreur n°17.0. Le nombre de champs (3) trouvé pour les variantes
// est différent du nombre de variantes-1 (4)". A value whose slot is absent from the row is
// dropped without notice, so code 4, a single literal, ignores all three.
QString FrostLoadMessages::message(int code, int n, const QString &p, const QString &q)
{
    // Valid codes run from 0 to COUNT - 1. Anything else gives an empty string and not an error,
    // and the test must come before the table is indexed.
    if (code < 0 || code >= COUNT)
        return QString();
    QString text;
    // Visits at most six pieces, the fixed width of a row. Pieces are appended and not substituted
    // into a pattern, so a "%1" inside a value from the file stays as it is and cannot be taken
    // for a placeholder.
    for (const Piece &piece : ENTRIES[code]) {
        switch (piece.kind) {
        // The usual way out: the rest of the row is filler. A row that starts with End would give
        // an empty text.
        case Piece::End:
            return text;
        // The literal is the lookup key as well as the fallback: with no translation found, Qt
        // returns the source text. Rewording a literal in the table therefore detaches it from its
        // existing translations until they are updated. Each piece is looked up alone, so a
        // translation can reword the fragments around a value but cannot change the order of the
        // values.
        case Piece::Text:
            text += QCoreApplication::translate("FrostProject", piece.text);
            break;
        // Kept the same in every language. The bytes are decoded as UTF-8, so the source file must
        // stay in that encoding if accented letters are used here.
        case Piece::Fixed:
            text += QString::fromUtf8(piece.text);
            break;
        // Plain decimal digits without grouping, whatever the locale: 1200 gives "1200". No space
        // is added, so code 0 with n = 3 reads "chargement OK Vorel3".
        case Piece::Number:
            text += QString::number(n);
            break;
        // Inserted as received, neither translated nor trimmed; line breaks inside it are kept.
        case Piece::First:
            text += p;
            break;
        // Few rows have this slot. In code 5 it follows a fixed line break, so q starts on a line
        // of its own under the message.
        case Piece::Second:
            text += q;
            break;
        }
    }
    // Reached by rows that use all six pieces and so have no End, such as code 5: literal, n,
    // literal, p, line break, q. Without this return those messages would have no result.
    return text;
}
