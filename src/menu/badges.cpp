/*
 * Draws the two row badges at run time: both public functions hand colours, text lines and a font
 * pixel size to one painter that fills a kCoteBadge square and centres each line in its own band.
 */
#include "menu/badges.h"

#include <QFont>
#include <QPainter>

namespace menu {

namespace {

QPixmap dessiner(const QColor &fond, const QColor &encre, const QStringList &lignes,
                 int pixels)
{
    QPixmap p(kCoteBadge, kCoteBadge);
    p.fill(fond);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPixelSize(pixels);
    peintre.setFont(police);
    peintre.setPen(encre);
    // The bands split the square evenly: two lines get 30 / 2 = 15 pixels each, and one line takes
    // the whole 30.
    const int hauteur = kCoteBadge / int(lignes.size());
    for (int i = 0; i < lignes.size(); ++i)
        peintre.drawText(QRect(0, i * hauteur, kCoteBadge, hauteur), Qt::AlignCenter,
                         lignes.at(i));
    return p;
}

} // namespace

QPixmap badgeVerbes()
{
    return dessiner(QColor(13, 242, 133), Qt::black, {QStringLiteral("Vb")}, 17);
}

QPixmap badgeLettreChere()
{
    return dessiner(QColor(255, 0, 0), Qt::white, {QStringLiteral("JKQ"), QStringLiteral("WXYZ")},
                    10);
}

} // namespace menu
