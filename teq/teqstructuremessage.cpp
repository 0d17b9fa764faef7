/*
 * Turns a message code and its values into the sentence shown to the user. The code is looked for
 * in this module's own table first, and only when it is absent there does the shared table answer.
 * Both the reader of the structure file and ProjetTEq come here, so a code reads the same from
 * either.
 */
#include "teqstructuremessage.h"

#include "structurefilemessage.h"

#include <QCoreApplication>

namespace {

// The texts this module words its own way (two of the shared codes) and its own codes 44 to 55, translated in the
// project's context; every other code is the shared table's.
struct Own
{
    int code;
    // The French source text, also the key of its translation. {N}, {P} and {Q} stand for the
    // arguments n, p and q, so a translation must keep them.
    const char *text;
};
// What each mark holds is agreed with the caller. For 44 the reader gives the layer, the column's
// description and the range: a plane of 5 on layer 2 reads "Couche 2, le champ 'Plan' (col.14 = 5)
// est en dehors de la plage de validité [0 , 2]".
const Own OWN[] = {
    {23,
     QT_TRANSLATE_NOOP("ProjetTEq", "Erreur n°24.10. Le champ n°11 (interface) de la couche {N} est invalide : {P}")},
    {34, QT_TRANSLATE_NOOP("ProjetTEq", "Avertissement n°23.0. L'identifiant du matériau de la couche {N} n'existe pas "
                                        "pour cette bibliothèque\n Le type autre a été assigné à ce materiau")},
    {44, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°24.11. Couche {N}, le champ {P} est en dehors de la plage de validité {Q}")},
    {45, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°24.12. Couche {N}, le champ {P} est incorrect (type numérique non reconnu)")},
    {46,
     QT_TRANSLATE_NOOP("ProjetTEq", "Erreur n°24.13. La ligne des titres de colonnes compte {N} champs au lieu de 33")},
    {47, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°30.3 La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    {48, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°30.4 La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    {49, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°30.5 La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    {50, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°30.6 La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    {51, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°30.7 La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    {52, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°37. La ligne comportant le nombre et le code de variante est incorrecte :\n{P}")},
    // Not numbered in the table: the row whose field count differs from the title line's.
    {53,
     QT_TRANSLATE_NOOP("ProjetTEq", "Erreur n°24.14. Le nombre de champs trouvé (= {N}) pour lire les paramètres "
                                    "d'une couche est différent du nombre (= 33) de paramètres à lire ligne {P}\n{Q}")},
    {54, QT_TRANSLATE_NOOP("ProjetTEq",
                           "Erreur n°24.15. Le fichier s'arrête à la ligne {N}, avant la fin de la structure "
                           "(les couches annoncées et la ligne du nombre de variantes) : la structure affichée "
                           "est conservée.")},
    {55, QT_TRANSLATE_NOOP("ProjetTEq", "Erreur n°24.16. Ligne {N}, les valeurs saisies d'une couche sont "
                                        "illisibles : {Q}\n{P}")},
};

} // namespace

QString TEqStructureMessage::text(int code, int n, const QString &p, const QString &q)
{
    // Searched before the shared table, or the wordings of 23 and 34 here could be hidden by the
    // shared ones. Translation comes before filling, since the lookup needs the text with its
    // marks intact.
    for (const Own &own : OWN) {
        if (own.code == code)
            return StructureFileMessage::fill(QCoreApplication::translate("ProjetTEq", own.text), n, p, q);
    }
    // A code in neither table gives an empty string, so a new code from COUNT upwards shows
    // nothing until it has a row in OWN.
    return code < StructureFileMessage::COUNT ? StructureFileMessage::text(code, n, p, q) : QString();
}
