#pragma once
// Reading numbers from texts, and the two roundings the program uses.
#include <QString>
#include <QtGlobal>

namespace core {

// The decimal number at the start of the text: blanks anywhere are ignored,
// "." is the decimal point, an optional sign and exponent are taken, and
// reading stops at the first character that cannot continue the number.
// A text that does not start with a number gives 0.
double lireNombre(const QString &text);

// Nearest integer, halves to the even neighbour (stored whole numbers).
qint64 arrondiPair(double v);

// Nearest multiple of 10^-decimals, halves away from zero (scores, means).
double arrondiDemiHaut(double v, int decimals);

// A number read as a stored 16-bit whole number: rounded half to even, then
// held within -32768..32767 (a value outside cannot be stored).
qint16 lireEntier16(const QString &text);

} // namespace core
