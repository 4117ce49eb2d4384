/*
 * Turns texts into numbers and rounds them. lireNombre makes an ASCII copy without blanks, scans
 * the longest valid prefix by hand and hands only that span to from_chars. lireEntier16 chains it
 * with arrondiPair and then clamps the result to 16 bits.
 */
#include "core/nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {

namespace {

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double lireNombre(const QString &text)
{
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // Non-ASCII characters become 0x01, which no rule accepts, so they end the scan instead of
        // vanishing.
        s.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }
    size_t i = 0;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negatif = s[i++] == '-';
    // The sign is left out of the span given to from_chars and applied at the end.
    const size_t debut = i;
    bool digits = false;
    while (i < s.size() && chiffre(s[i])) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && chiffre(s[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent counts only with a digit: "2e+" stops before the e and gives 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && chiffre(s[j])) {
            while (j < s.size() && chiffre(s[j]))
                ++j;
            i = j;
        }
    }
    // from_chars ignores the process locale, which the desktop sets to one
    // whose decimal separator is a comma: "." stays the decimal point.
    double v = 0.0;
    const auto [fin, erreur] =
        std::from_chars(s.data() + debut, s.data() + i, v, std::chars_format::general);
    if (erreur != std::errc() || fin != s.data() + i || !std::isfinite(v))
        return 0.0;
    return negatif ? -v : v;
}

qint64 arrondiPair(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // default mode rounds halves to even
    // Saturates where the cast would overflow: 1e19 gives the qint64 maximum.
    if (r >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

double arrondiDemiHaut(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The small nudge keeps 0.0665 (stored as 0.06649999...) rounding up, as
    // the decimal value it stands for does.
    const double scaled = v * scale;
    // For -2.5 with 0 decimals, ceil(-2.5 - 1e-9 - 0.5) gives -3, so halves move away from zero.
    const double nudged = scaled + (scaled >= 0 ? 1e-9 : -1e-9);
    return (scaled >= 0 ? std::floor(nudged + 0.5) : std::ceil(nudged - 0.5)) / scale;
}

qint16 lireEntier16(const QString &text)
{
    // "40000" clamps to 32767, and "2.5" rounds to 2.
    const qint64 v = arrondiPair(lireNombre(text));
    if (v > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (v < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(v);
}

} // namespace core
