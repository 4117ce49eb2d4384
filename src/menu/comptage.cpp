#include "menu/comptage.h"

#include "core/textfile.h"

#include <QFile>

#include <algorithm>

namespace menu {

Comptage compter(const QByteArray &octets)
{
    Comptage c;
    const qsizetype n = octets.size();
    if (n == 0)
        return c;
    const auto *p = reinterpret_cast<const unsigned char *>(octets.constData());
    // A line ends at every LF, and at every CR not followed by LF; the last
    // byte ends a line or, when it is none of these, carries an unended last
    // line: either way one line more. The sums run in fixed blocks with
    // one-byte counters, which the compiler turns into wide vector compares:
    // every screen counts up to eight lists.
    const auto finDeLigne = [p](qsizetype i) -> unsigned char {
        return (p[i] == '\n') | ((p[i] == '\r') & (p[i + 1] != '\n'));
    };
    constexpr qsizetype kBloc = 255;
    const qsizetype dernier = n - 1;
    qint64 fins = 0;
    qsizetype i = 0;
    for (; i + kBloc <= dernier; i += kBloc) {
        unsigned char bloc = 0;
        for (qsizetype j = 0; j < kBloc; ++j)
            bloc += finDeLigne(i + j);
        fins += bloc;
    }
    for (; i < dernier; ++i)
        fins += finDeLigne(i);
    c.lignes = fins + 1;

    // The last line: back over the final line end, then to the previous one.
    qsizetype e = n;
    if (e > 0 && p[e - 1] == '\n')
        --e;
    if (e > 0 && p[e - 1] == '\r' && e < n)
        --e; // CR of a final CR LF
    else if (e == n && e > 0 && p[e - 1] == '\r')
        --e; // a final lone CR
    for (qsizetype i = e; i > 0 && p[i - 1] != '\n' && p[i - 1] != '\r'; --i)
        c.pointsVirgulesDerniere += p[i - 1] == ';';
    return c;
}

std::optional<Comptage> compterFichier(const QString &chemin)
{
    // A pipe would block the open for good, a device never ends.
    if (!core::fichierOrdinaire(chemin))
        return std::nullopt;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return compter(f.readAll());
}

} // namespace menu
