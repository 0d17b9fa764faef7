/*
 * Turns a message code and up to three values into the text shown for a structure file, and sorts
 * codes into errors and warnings. The code is a direct index into the table of patterns, so the
 * order of the entries is the numbering: an entry put in the middle would shift every later code
 * and no longer match the ranges tested in isError and isWarning. text picks the pattern,
 * translates it unless it is one of the fixed ones, and hands it to fill, which puts in the
 * values. Nothing is kept between calls. The number printed inside a message is not its code: code
 * 2 reads "Erreur n°1" and code 42 "Erreur n°18".
 */
#include "structurefilemessage.h"

#include <QCoreApplication>

namespace {

// Codes 0, 1 and 41 are not translated: the pages find them by their text.
const char *const TEMPLATES[StructureFileMessage::COUNT] = {
    "chargement OK Vorel{N}",
    "Lecture Structure de base OK",
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°1. Impossible d'ouvrir le fichier sélectionné"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour "
                      "une structure de dimensionnement routier"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°12. Le nombre de couches n'est pas compris entre 1 et 18"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°13. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est "
                      "différent du nombre (= 5) de paramètres à lire ligne {P}\n{Q}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°14.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°14.1. Le champ n°2 (module) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°14.2. Le champ n°3 (Nu) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°14.3. Le champ n°4 (interface) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°15. Le nombre de variantes est incorrect (< 0 ou > 50) (ligne {N}, "
                      "contenu : \n{P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°16. Le code du type de variantes est incorrect (< 0 ou > 2) (ligne "
                      "{N}, contenu : \n{P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°17.0. Le nombre de champs ({N}) trouvé pour les variantes est "
                                              "différent du nombre de variantes-1 ({P})"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°17.1. La valeur de la variante n°{N} de la couche n°{P} est "
                                              "incorrect (champ n°1 = variante n°1)"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°23. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est "
                      "différent du nombre (= 11) de paramètres à lire ligne {P}\n{Q}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.2. Le champ n°3 (module) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°24.3. Le champ n°4 (Nu) de la couche {N} est invalide"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.6. Le champ n°7 (numéro de bibliothèque) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.7. Le champ n°8 (index bdd mat) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.8. Le champ n°9 (température ) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.9. Le champ n°10 (frequence ) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°24.10. Le champs n°11 (interface) de la couche {N} est invalide : {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°25. Le nombre de variantes est incorrect (< 0 ou > 50) (ligne {N}, "
                      "contenu \n: {P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°26. Le code du type de variantes est incorrect (< 0 ou > 2) (ligne "
                      "{N}, contenu : \n{P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°27.0. Le nombre de champs ({N}) trouvé pour les variantes est "
                                              "différent du nombre de variantes-1 ({P})"),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Erreur n°27.1. La valeur de la variante n°{N} de la couche n°{P} est "
                                              "incorrect (champ n°1 = variante n°1)"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°11. Le premier champ de la dernière couche ne contient pas la "
                      "valeur \"infini\""),
    QT_TRANSLATE_NOOP("StructureFileMessage", "Avertissement n°12. Le champ n°4 (interface) de la dernière couche ne "
                                              "contient pas la valeur \"xxx\""),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°13. Aucune correspondance pour le matériau : {P} n'a été "
                      "trouvée dans les bibliothèques chargées"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°14. Une correspondance pour le matériau : {P} a été trouvée parmi les "
                      "bibliothèques chargées \nmais son module ne correspondait pas au module pour la norme standard "
                      "à une température de 15°C et une fréquence de 10Hz"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°21. Le premier champ de la dernière couche ne contient pas la "
                      "valeur \"infini\""),
    QT_TRANSLATE_NOOP(
        "StructureFileMessage",
        "Avertissement n°22. Le nom et le code de la bibliothèque ne correspondent pas pour la couche{N}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°23.0. L'identifiant du materiau de la couche {N} n'existe pas "
                      "pour cette bibliothèque\n Le type autre a été assigné à ce materiau"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°23.1. Le nom du matériau de la couche {N} ne correspond pas à "
                      "son identifiant dans la bibliothèque de materiaux"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°24.4. Le champ n°5 (type mat ) de la couche {N} contient un type de matériau "
                      "inconnu , ce matériau est donc passé en type autre"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°25. Le nu du matériau de la couche {N} ne correspond pas à celui du matériau de "
                      "la bibliothèque. \n Ce dernier à donc été passé en type autre"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°26. Le module du matériau de la couche {N} ne correspond pas à celui du "
                      "matériau de la bibliothèque. \n Ce dernier à donc été passé en type autre"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°27. La bibliothèque : {P} n'est pas chargée.\n Le type autre "
                      "a été assigné au matériau de la couche {N}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Avertissement n°28. Le matériau \"{P}\" n'a pas été trouvé dans la bibliothèque \"{Q}\". Le "
                      "type autre a été assigné au matériau de la couche {N}"),
    "fin",
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°18. La ligne comportant le nombre et le code de variante est incorrecte :\n{P}"),
    QT_TRANSLATE_NOOP("StructureFileMessage",
                      "Erreur n°28. La ligne comportant le nombre et le code de variante est incorrecte :\n{P}"),
};

} // namespace

// Only n is a number; a second number has to arrive already formatted in p. With code 12, n = 3
// and p = "4", the untranslated text says that 3 fields were found against 4 expected. Arguments
// left at their defaults still replace their tokens: {N} becomes 0, {P} and {Q} become nothing.
QString StructureFileMessage::text(int code, int n, const QString &p, const QString &q)
{
    // This test keeps the table index within 0 to 43. A code that a module adds beyond these
    // therefore gives an empty text here, and its pattern has to go to fill directly.
    if (code < 0 || code >= COUNT)
        return QString();
    // These three codes match the table entries written without QT_TRANSLATE_NOOP. The two must
    // change together: an entry that is marked but listed here would stay in French, and one that
    // is unmarked but not listed would be looked up without having been offered for translation.
    const bool fixed = code == 0 || code == 1 || code == 41;
    // The raw pattern is translated first and filled afterwards, because the lookup key is the
    // source text with its tokens still in it; a text already holding "3" in place of {N} would
    // match no entry. The context string must equal the one given in the QT_TRANSLATE_NOOP marks.
    // Without a translation, translate returns the French source, so the text is still usable.
    return fill(fixed ? QString::fromUtf8(TEMPLATES[code])
                      : QCoreApplication::translate("StructureFileMessage", TEMPLATES[code]),
                n, p, q);
}

// Tokens may stand in any order, repeat or be absent, which leaves a translation free to move them
// around. An argument whose token is not in the pattern is simply not shown.
QString StructureFileMessage::fill(const QString &pattern, int n, const QString &p, const QString &q)
{
    // One pass over the pattern, so that a {P} or {Q} inside an argument is never replaced in turn.
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        // The length is tested before the character two places on is read, so a brace near the
        // end, as in "{N", stays within bounds and is copied as plain text. In "{N}" itself the
        // size is 3 and i + 2 is 2, which still passes.
        if (pattern.at(i) == QLatin1Char('{') && i + 2 < pattern.size() && pattern.at(i + 2) == QLatin1Char('}')) {
            const QChar token = pattern.at(i + 1);
            // The match is exact and case-sensitive. Something like "{n}" or "{X}" falls through
            // and is copied unchanged, one character at a time.
            if (token == QLatin1Char('N') || token == QLatin1Char('P') || token == QLatin1Char('Q')) {
                out += token == QLatin1Char('N') ? QString::number(n) : token == QLatin1Char('P') ? p : q;
                // Together with the loop's own increment this moves three characters on, past the
                // closing brace. In "Vorel{N}" the brace is at 5, i becomes 7, and the loop ends
                // at 8.
                i += 2;
                // Without this jump the closing brace, where i now stands, would be appended after
                // the value.
                continue;
            }
        }
        out += pattern.at(i);
    }
    return out;
}

// The errors form two ranges because codes 42 and 43 come after the closing "fin" entry, code 41,
// instead of beside the other errors.
bool StructureFileMessage::isError(int code)
{
    // The second range has no upper limit, so that codes added by a module count as errors
    // although text knows nothing of them: 50 is an error here, yet text(50) is empty. Negative
    // codes are not errors.
    return (code >= 2 && code <= 27) || code >= 42;
}

// This range begins right after the first range of errors and stops before 41, so no code is both
// an error and a warning: 27 is an error, 28 and 40 are warnings, 41 is neither. A false result
// does not by itself mean an error.
bool StructureFileMessage::isWarning(int code)
{
    return code >= 28 && code <= 40;
}
