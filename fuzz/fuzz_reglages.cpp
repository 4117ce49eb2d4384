// settings.dat: any file loads; what is saved is five lines of whole
// numbers with CR LF, reads back as the same record, and saves again to the
// same bytes. A record of any five 16-bit values survives a save and a load.
#include "commun.h"
#include "users/reglages.h"

#include <cstring>

namespace {

bool memesMembres(const users::Reglages &a, const users::Reglages &b)
{
    return a.seuilch == b.seuilch && a.seuilcb == b.seuilcb && a.tempsparmot == b.tempsparmot
           && a.nbechantillon == b.nbechantillon && a.son == b.son;
}

bool nombreEntier(const QString &l)
{
    const qsizetype debut = l.startsWith(u'-') ? 1 : 0;
    if (l.size() <= debut)
        return false;
    for (qsizetype i = debut; i < l.size(); ++i)
        if (l[i] < u'0' || l[i] > u'9')
            return false;
    return true;
}

// Saves, checks the file's shape, loads it back.
users::Reglages allerRetour(const users::Reglages &r)
{
    const QString fichier = QStringLiteral("settings.dat");
    EXIGER(users::sauverReglages(fichier, r));
    const QByteArray octets = fuzz::lireOctets(fichier);
    EXIGER(octets.endsWith("\r\n") && octets.count("\r\n") == 5 && octets.count('\r') == 5
           && octets.count('\n') == 5);
    for (const QString &l : core::splitLines(core::decode1252(octets)))
        EXIGER(nombreEntier(l));
    users::Reglages relu;
    EXIGER(users::chargerReglages(fichier, relu));
    EXIGER(memesMembres(relu, r));
    EXIGER(users::sauverReglages(fichier, relu) && fuzz::lireOctets(fichier) == octets);
    return relu;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fichier = QStringLiteral("settings.dat");
    fuzz::ecrireOctets(fichier, fuzz::octets(data, size));
    users::Reglages lu;
    EXIGER(users::chargerReglages(fichier, lu));
    allerRetour(lu);

    if (size >= 10) {
        qint16 v[5];
        std::memcpy(v, data, sizeof v);
        users::Reglages r;
        r.seuilch = v[0];
        r.seuilcb = v[1];
        r.tempsparmot = v[2];
        r.nbechantillon = v[3];
        r.son = v[4];
        allerRetour(r);
    }
    return 0;
}
