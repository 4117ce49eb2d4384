#pragma once
// What the progress tests share: history records as the drills write them,
// and a working folder where the menu finds every list and the user.
#include "drill/fichiersexercice.h"
#include "menu/catalogue.h"
#include "soutien.h"

#include <QDateTime>
#include <QString>

// A record on the given day of March 2024 at 14:35; an empty kind gives a
// part's record.
inline QString rec(int jour, int pourMille, const QString &genre, const QString &nom)
{
    return drill::ligneHistorique(QDateTime(QDate(2024, 3, jour), QTime(14, 35)), pourMille, genre,
                                  nom);
}

inline QString date(int jour)
{
    return QStringLiteral("%1/03/2024 - 14:35").arg(jour, 2, 10, QLatin1Char('0'));
}

// Every catalogue list and part, the personal list perso.txt, and the
// user's folder with the default settings and an empty history.
inline void preparerMenu(const soutien::DossierTravail &dossier, const QString &util)
{
    for (const QString &f : menu::tousLesFichiers())
        dossier.ecrire("listes/" + f, {"ABC;DEF"});
    for (const QString &p : menu::toutesLesParties())
        dossier.ecrire("listes/" + p, {"ABC;DEF"});
    dossier.ecrire("listes/perso.txt", {"ABC;DEF"});
    dossier.ecrire(util + "/settings.dat", {"95", "80", "8", "5", "1"});
    dossier.ecrire(util + "/hist.dat", {});
}
