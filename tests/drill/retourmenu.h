#pragma once
// What "Retour au sommaire" / "Sommaire" must leave behind in either drill
// window: the menu shown, the clocks stopped, the run's counters reset, the
// tiles in their colour, one full page on the countdown.
#include "application.h"
#include "drill/fenetreexercice.h"
#include "menu/form3.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

inline void verifierRetourAuMenu(drill::FenetreExercice &f, Application &app, QLabel *fautes)
{
    QVERIFY(f.isHidden());
    QVERIFY(app.form3().isVisible());
    for (QTimer *t : {f.Timer1, f.Timer2, f.Timer3})
        QVERIFY(!t->isActive());
    QCOMPARE(f.tempstotal, 0);
    QCOMPARE(f.lettre, -1);
    QCOMPARE(f.nbseriesfaites, 0);
    QCOMPARE(f.nbseries->text(), QStringLiteral("0 série déjà réalisée."));
    QCOMPARE(fautes->text(), QStringLiteral("0"));
    QCOMPARE(f.tempsrestant, 240);
    for (QPushButton *t : f.Command1)
        QCOMPARE(drill::FenetreExercice::couleur(t), drill::couleurs::tuile);
}
