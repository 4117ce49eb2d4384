/*
 * Draws the program's pictures with QPainter. marqueur fits one or two lines of bold text in a
 * coloured square, tableau lays a titled list out in columns, and icone paints a letter tile.
 * tiragesRiches reads a Lexique to build the lines of the two anagram tables. dessiner maps each
 * name listed by fichiersImages to one of these calls and uses the lexicon only for those two
 * tables.
 */
#include "builder/images.h"

#include "builder/listes.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace donnees {

namespace {

// kFond fills the tables. The other colours fill the markers: kVertOds both ods5 squares, kRouge
// ppi, inv and JKQ/WXYZ, kVertBadge the Vb badge.
const QColor kFond(255, 224, 192); // the windows' background
const QColor kVertOds(51, 153, 102);
const QColor kRouge(255, 0, 0);
const QColor kVertBadge(13, 242, 133);

QFont police(int pixels, bool gras)
{
    // The sans-serif style hint lets Qt fall back to another sans-serif family where this one is
    // missing. Clamping to 1 keeps a zero or negative size away from setPixelSize.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixels));
    f.setBold(gras);
    return f;
}

// The largest pixel size at which `texte` fits in `largeur` x `hauteur`.
int tailleQuiTient(const QString &texte, int largeur, int hauteur, bool gras)
{
    // Sizes are tried downward from the box height, so the first that fits is the largest. Both
    // the advance width and the tight ink height must fit. When nothing above 4 fits, it returns 5
    // even if that still overflows.
    for (int px = hauteur; px > 4; --px) {
        const QFontMetrics fm(police(px, gras));
        if (fm.horizontalAdvance(texte) <= largeur && fm.tightBoundingRect(texte).height() <= hauteur)
            return px;
    }
    return 5;
}

} // namespace

QImage marqueur(const QString &haut, const QString &bas, QColor fond, int cote, QColor encre)
{
    QImage img(cote, cote, QImage::Format_RGB32);
    img.fill(fond);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(encre);
    // The margin grows with the square: 28 and 30 pixels give 2, 22 gives 1. A 28-pixel square
    // leaves 24 pixels across.
    const int marge = std::max(1, cote / 14);
    const int largeur = cote - 2 * marge;
    if (bas.isEmpty()) {
        const int px = tailleQuiTient(haut, largeur, cote - 2 * marge, true);
        p.setFont(police(px, true));
        p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, haut);
        return img;
    }
    // Both lines take the smaller of the two fitting sizes, so haut and bas match. With 28 pixels,
    // each line gets 14 - 2 = 12 pixels: haut sits on the middle, bas hangs from it.
    const int moitie = cote / 2;
    const int px = std::min(tailleQuiTient(haut, largeur, moitie - marge, true),
                            tailleQuiTient(bas, largeur, moitie - marge, true));
    p.setFont(police(px, true));
    p.drawText(QRect(0, marge, cote, moitie - marge), Qt::AlignHCenter | Qt::AlignBottom, haut);
    p.drawText(QRect(0, moitie, cote, moitie - marge), Qt::AlignHCenter | Qt::AlignTop, bas);
    return img;
}

QStringList tiragesRiches(const Lexique &lx, std::size_t longueur, std::size_t minimum)
{
    // Pairs of (frequenceTirage of the draw, display line), so the sort ranks by the first and
    // breaks ties by the second.
    std::vector<std::pair<double, QString>> e;
    for (const Classe &c : lx.classes()) {
        if (c.tirage.size() != longueur)
            continue;
        QStringList mots;
        for (int m : c.mots) {
            const Mot &mot = lx.mots()[std::size_t(m)];
            if (!mot.conjugue())
                mots << QString::fromLatin1(mot.texte.data(), qsizetype(mot.texte.size()));
        }
        if (std::size_t(mots.size()) < minimum)
            continue;
        e.emplace_back(frequenceTirage(c.tirage),
                       QString::fromLatin1(c.tirage.data(), qsizetype(c.tirage.size()))
                           + QStringLiteral(" : ") + mots.join(u' '));
    }
    // Highest frequenceTirage first. Equal values fall back to alphabetical order of the line, so
    // the order is fully fixed.
    std::sort(e.begin(), e.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList r;
    for (const auto &x : e)
        r << x.second;
    return r;
}

QImage tableau(const QString &titre, const QStringList &entrees, QSize taille)
{
    QImage img(taille, QImage::Format_RGB32);
    img.fill(kFond);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int marge = 10;
    const QFont fTitre = police(18, true);
    p.setFont(fTitre);
    p.setPen(QColor(128, 0, 0));
    const int hTitre = QFontMetrics(fTitre).height();
    p.drawText(QRect(marge, marge, taille.width() - 2 * marge, hTitre), Qt::AlignCenter, titre);
    const int haut = marge + hTitre + 8;
    const int hauteur = taille.height() - haut - marge;
    const int largeur = taille.width() - 2 * marge;
    if (entrees.isEmpty())
        return img;
    // The largest font that lays every entry out on one line in its column.
    int px = 16, colonnes = 1, parColonne = int(entrees.size());
    // Sizes go from 16 down to 7. parColonne is how many lines fit the height, and colonnes is the
    // ceiling of entries over that: 40 entries at 25 lines give 2 columns. A size is kept once the
    // widest entry plus 12 pixels fits one column.
    for (; px >= 7; --px) {
        const QFontMetrics fm(police(px, false));
        parColonne = std::max(1, hauteur / fm.lineSpacing());
        colonnes = int((entrees.size() + parColonne - 1) / parColonne);
        int plusLarge = 0;
        for (const QString &e : entrees)
            plusLarge = std::max(plusLarge, fm.horizontalAdvance(e));
        if (plusLarge + 12 <= largeur / colonnes)
            break;
    }
    // When no size fits, the loop ends with px at 6, while colonnes and parColonne hold the
    // 7-pixel layout. Clamping to 7 draws that layout.
    px = std::max(px, 7);
    const QFont f = police(px, false);
    const QFont fGras = police(px, true);
    const QFontMetrics fm(f);
    const int largeurColonne = largeur / std::max(1, colonnes);
    for (int i = 0; i < entrees.size(); ++i) {
        const int col = i / parColonne, ligne = i % parColonne;
        if (col >= colonnes)
            break;
        const int x = marge + col * largeurColonne;
        const int y = haut + ligne * fm.lineSpacing() + fm.ascent();
        const QString &e = entrees[i];
        // Each entry is split at its first colon. The draw up to and including the colon is drawn
        // in bold navy. The words follow in black, after the colon and the space that
        // tiragesRiches puts there.
        const qsizetype deuxPoints = e.indexOf(u':');
        const QString tirage = e.left(deuxPoints + 1);
        p.setPen(QColor(0, 0, 128));
        p.setFont(fGras);
        p.drawText(x, y, tirage);
        p.setPen(Qt::black);
        // The words start after the draw plus one space, measured in the bold font, which is wider
        // than the regular one.
        const int decale = QFontMetrics(fGras).horizontalAdvance(tirage + u' ');
        p.setFont(f);
        p.drawText(x + decale, y, e.mid(deuxPoints + 2));
    }
    return img;
}

QImage icone(int cote)
{
    // A premultiplied ARGB image filled transparent keeps the corners outside the rounded tile
    // see-through.
    QImage img(cote, cote, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = cote * 0.06, r = cote * 0.14;
    const QRectF tuile(m, m, cote - 2 * m, cote - 2 * m);
    // A wooden-coloured tile with its shadow.
    p.setPen(Qt::NoPen);
    // The shadow is the same rounded rectangle in translucent black, shifted 3% of the side down
    // and right. It is drawn first so the tile covers most of it.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(tuile.translated(cote * 0.03, cote * 0.03), r, r);
    p.setBrush(QColor(242, 214, 160));
    p.setPen(QPen(QColor(150, 105, 50), cote * 0.025));
    p.drawRoundedRect(tuile, r, r);
    p.setPen(QColor(60, 30, 10));
    QFont lettre = police(int(cote * 0.62), true);
    p.setFont(lettre);
    p.drawText(tuile.adjusted(0, -cote * 0.04, -cote * 0.08, 0), Qt::AlignCenter, QStringLiteral("V"));
    p.setFont(police(int(cote * 0.2), true));
    // The corner figure is the letter's value from valeurLettre, 4 for V.
    p.drawText(tuile.adjusted(0, 0, -cote * 0.07, -cote * 0.05), Qt::AlignRight | Qt::AlignBottom,
               QString::number(valeurLettre('V')));
    return img;
}

QList<FichierImage> fichiersImages()
{
    // Each name here must match a branch of dessiner. besoinLexique is true only for the two
    // anagram tables.
    return {
        {QStringLiteral("images/ods5_28x28.bmp"), false},
        {QStringLiteral("images/ods6_28x28.bmp"), false},
        {QStringLiteral("images/ods7_28x28.bmp"), false},
        {QStringLiteral("images/ppi_28x28.bmp"), false},
        {QStringLiteral("images/inv_28x28.bmp"), false},
        {QStringLiteral("images/ods5_22x22.bmp"), false},
        {QStringLiteral("images/ppi_22x22.bmp"), false},
        {QStringLiteral("images/inv_22x22.bmp"), false},
        {QStringLiteral("images/vb_30x30.bmp"), false},
        {QStringLiteral("images/jkqwxyz_30x30.bmp"), false},
        {QStringLiteral("images/anagrammes_8L.png"), true},
        {QStringLiteral("images/anagrammes_7L.png"), true},
        {QStringLiteral("images/varlune.png"), false},
    };
}

QImage dessiner(const QString &nom, const Lexique *lx)
{
    const QString ods = QStringLiteral("ods");
    if (nom == u"images/ods5_28x28.bmp")
        return marqueur(ods, QStringLiteral("5"), kVertOds, 28);
    if (nom == u"images/ods6_28x28.bmp")
        return marqueur(ods, QStringLiteral("6"), QColor(0, 102, 204), 28);
    if (nom == u"images/ods7_28x28.bmp")
        return marqueur(ods, QStringLiteral("7"), QColor(128, 64, 160), 28);
    if (nom == u"images/ppi_28x28.bmp")
        return marqueur(QStringLiteral("ppi"), {}, kRouge, 28);
    if (nom == u"images/inv_28x28.bmp")
        return marqueur(QStringLiteral("inv"), {}, kRouge, 28);
    if (nom == u"images/ods5_22x22.bmp")
        return marqueur(ods, QStringLiteral("5"), kVertOds, 22);
    if (nom == u"images/ppi_22x22.bmp")
        return marqueur(QStringLiteral("ppi"), {}, kRouge, 22);
    if (nom == u"images/inv_22x22.bmp")
        return marqueur(QStringLiteral("inv"), {}, kRouge, 22);
    if (nom == u"images/vb_30x30.bmp")
        return marqueur(QStringLiteral("Vb"), {}, kVertBadge, 30, Qt::black);
    if (nom == u"images/jkqwxyz_30x30.bmp")
        return marqueur(QStringLiteral("JKQ"), QStringLiteral("WXYZ"), kRouge, 30);
    if (nom == u"images/varlune.png")
        return icone(256);
    // All pictures above need no lexicon, so a null lexicon only blocks the tables below.
    if (!lx)
        return {};
    const QString titre = QStringLiteral("Tirages de %1 lettres avec 6 anagrammes et plus");
    if (nom == u"images/anagrammes_8L.png")
        return tableau(titre.arg(8), tiragesRiches(*lx, 8, 6), QSize(718, 358));
    if (nom == u"images/anagrammes_7L.png")
        return tableau(titre.arg(7), tiragesRiches(*lx, 7, 6), QSize(723, 603));
    return {};
}

} // namespace donnees
