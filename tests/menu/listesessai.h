#pragma once
// Word-list lines for the menu's tests: n distinct draws, one solution each.
#include <QStringList>

inline QStringList lignesListe(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("ABCDEFG%1;SOLUTION%1").arg(i);
    return l;
}
