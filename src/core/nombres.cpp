#include "core/nombres.h"

#include <cmath>
#include <limits>
#include <string>

namespace core {

double lireNombre(const QString &text)
{
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        s.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

qint64 arrondiPair(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // default mode rounds halves to even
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
    const double nudged = scaled + (scaled >= 0 ? 1e-9 : -1e-9);
    return (scaled >= 0 ? std::floor(nudged + 0.5) : std::ceil(nudged - 0.5)) / scale;
}

qint16 lireEntier16(const QString &text)
{
    const qint64 v = arrondiPair(lireNombre(text));
    if (v > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (v < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(v);
}

} // namespace core
