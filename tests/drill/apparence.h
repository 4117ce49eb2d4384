#pragma once
// What the drill windows' boxes and tiles look like, checked on the pixels
// the real widgets paint.
#include "drill/fenetreexercice.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

// The share of a widget's inside (its 2-pixel edge left out) painted
// exactly in `c`.
inline double partAplat(QWidget *w, const QColor &c)
{
    const QImage im = w->grab().toImage();
    const QRect dedans = im.rect().adjusted(2, 2, -2, -2);
    qsizetype justes = 0;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            justes += QColor(im.pixel(x, y)) == c;
    return double(justes) / double(dedans.width() * dedans.height());
}

// Whether the box shows `texte` whole: a text that does not fit scrolls,
// so the box looks different with its cursor at either end.
inline bool texteEntier(QLineEdit *b, const QString &texte)
{
    b->setText(texte);
    b->setCursorPosition(int(texte.size()));
    const QImage fin = b->grab().toImage();
    b->setCursorPosition(0);
    const QImage debut = b->grab().toImage();
    return debut == fin;
}

// A counter or clock box of the window keeps its size and shows `texte`
// whole.
inline void verifierChiffresEntiers(drill::FenetreExercice &f, const QString &boite,
                                    const QString &texte)
{
    auto *box = f.findChild<QLineEdit *>(boite);
    QVERIFY(box);
    const QSize taille = box->size();
    QVERIFY2(texteEntier(box, texte), qPrintable(boite));
    QCOMPARE(box->size(), taille);
}

// Every tile flat in `c`: a blank tile wholly, a lettered one around its
// letter.
inline void verifierTuilesAplat(drill::FenetreExercice &f, const QColor &c)
{
    for (QPushButton *t : f.Command1) {
        const double part = partAplat(t, c);
        if (t->text().isEmpty())
            QVERIFY2(part == 1.0, qPrintable(t->objectName()));
        else
            QVERIFY2(part > 0.5, qPrintable(t->objectName()));
    }
}
