// The number reader (settings, scores of the history, the menu's colours):
// never a crash, a finite value, the 16-bit reading held in range, and on a
// plain decimal text the same value as a locale-free reference; what
// follows a number and cannot continue it changes nothing.
#include "commun.h"
#include "core/nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Sign, digits, optional "." and digits: the numbers the program writes.
bool simple(const std::string &s)
{
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    size_t chiffres = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++chiffres;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return chiffres > 0 && chiffres <= 30;
}

double reference(const std::string &s)
{
    const bool moins = s[0] == '-';
    const size_t debut = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    std::string t = s.substr(debut);
    if (t.back() == '.')
        t.pop_back();
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return moins ? -v : v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texte = core::decode1252(fuzz::octets(data, size));
    const double v = core::lireNombre(texte);
    EXIGER(std::isfinite(v));
    const qint64 arrondi = core::arrondiPair(v);
    const qint16 entier = core::lireEntier16(texte);
    EXIGER(entier == std::clamp<qint64>(arrondi, std::numeric_limits<qint16>::min(),
                                        std::numeric_limits<qint16>::max()));

    const std::string s = texte.toStdString();
    if (!simple(s))
        return 0;
    const double r = reference(s);
    EXIGER(std::fabs(v - r) <= 1e-12 * std::max(1.0, std::fabs(r)));
    for (const char *suite : {"%", ";", ",5", "x", "/2"})
        EXIGER(core::lireNombre(texte + QLatin1String(suite)) == v);
    return 0;
}
