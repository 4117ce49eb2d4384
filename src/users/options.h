#pragma once
// What the options dialog decides, without any widget: the checks run while
// a box is typed in, the checks of "OK", the time for 30 words and the
// sample figures.
#include "users/reglages.h"

#include <QString>

#include <array>
#include <optional>

namespace users {

namespace messages {
inline const QString kPlusDe100 = QStringLiteral("Pas plus de 100% !");
inline const QString kMoinsDe10 = QStringLiteral("Pas moins de 10% !");
inline const QString kMoinsDe5 = QStringLiteral("Pas moins de 5% !");
inline const QString kOrdreVert =
    QStringLiteral("Le 1er % doit être supérieur à celui d'en dessous !");
inline const QString kOrdreRouge =
    QStringLiteral("Le 2ème % doit être inférieur à celui d'au dessus !");
inline const QString kPlusDe15s = QStringLiteral("Pas plus de 15 secondes par mot !");
inline const QString kMoinsDe2s = QStringLiteral("Pas moins de 2 secondes par mot !");
inline const QString kPlusDe900 = QStringLiteral("Pas plus de 900 mots par échantillon !");
inline const QString kMoinsDe30 = QStringLiteral("Pas moins de 30 mots par échantillon !");
// "OK" could not write the file; the record is then left as it was, so what
// the run uses stays what the file holds.
inline const QString kEcritureImpossible =
    QStringLiteral("Impossible d'écrire settings.dat : rien n'est changé.");
} // namespace messages

// The texts of the five boxes as typed.
struct SaisieOptions {
    QString vert;     // Text1(0)
    QString rouge;    // Text1(1)
    QString secondes; // Text2
    QString niveau;   // Text3
};

// A threshold box's check: it clears the message line first, so its result
// is the whole new line (empty when nothing is wrong). `index` 0 is the
// green box, 1 the red one.
QString verifierSeuil(int index, const QString &vert, const QString &rouge);

// The seconds and level checks leave the message line alone unless a step
// says otherwise.
struct Verification {
    std::optional<QString> message; // the new line; none: left as it was
    bool suivre = false;            // the time for 30 words, or the figures, follow the value
};
Verification verifierSecondes(const QString &texte);
Verification verifierNiveau(const QString &texte);

// "OK": accepted only when every value is in its range and red is not above
// green; only the order test has a message of its own.
struct DecisionOK {
    bool accepte = false;
    std::optional<QString> message;
};
DecisionOK verifierOK(const SaisieOptions &s);

// The record as "OK" stores it: the four values rounded (halves to even),
// the sound from the box; the derived sizes are left as they are.
void appliquerSaisie(const SaisieOptions &s, bool son, Reglages &r);

// "Temps pour 30 mots": 30 times the seconds, the product rounded.
QString tempsPour30Mots(double secondes);

// Derives the record's sample sizes from the level box's value (rounded)
// and returns the five figures nbechan(0) to nbechan(4).
std::array<QString, 5> figuresEchantillons(const QString &niveau, Reglages &r);

// Whether a stored `son` ticks the "Son" box: only 1 does, as only 1 means
// "on" in the file.
inline bool sonCoche(qint16 son) { return son == 1; }

// The user's settings file, or nothing when the name could not be a folder
// of the working folder (no user chosen, or a name that leads out of it).
std::optional<QString> cheminReglages(const QString &util);

} // namespace users
