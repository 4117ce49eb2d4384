#include "core/polices.h"

#include <QApplication>

namespace core {

QList<Substitution> substitutionsPolices()
{
    // Liberation keeps Arial's and Times New Roman's metrics, so captions fit
    // the boxes laid out for them; DejaVu Sans descends from the same design
    // brief as Verdana; the DejaVu families close each list so a missing
    // package still gives a readable face of the right kind.
    return {
        {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
        {"Lucida Sans", {"Open Sans", "DejaVu Sans"}},
        {"Georgia", {"Caladea", "DejaVu Serif"}},
        {"Verdana", {"DejaVu Sans"}},
    };
}

QFont policePoints(const QString &famille, double points, bool gras)
{
    QFont f(famille);
    f.setPixelSize(qMax(1, qRound(points * 20.0 / 15.0)));
    f.setBold(gras);
    return f;
}

QFont policeDialogue()
{
    return policePoints(QStringLiteral("MS Sans Serif"), 8);
}

void installerPolices()
{
    for (const Substitution &s : substitutionsPolices())
        QFont::insertSubstitutions(QString::fromLatin1(s.nom), s.remplacants);
    QApplication::setFont(policeDialogue());
}

} // namespace core
