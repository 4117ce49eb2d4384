#pragma once
// The history window's lines for one row of the menu: every series of the
// row's list, and of its parts, in the order of the history file. No widgets.
#include "progress/colonnesscore.h"

#include <QString>
#include <QStringList>

namespace progress {

// The window's caption when it is loaded.
inline const QString kLegendeHistorique = QStringLiteral("Historique des scores");

// The entries kept for one row: beyond it the oldest are dropped, so that
// the latest series always shows.
inline constexpr qsizetype kMaxHistoliste = 30001;

// The entry of one record of `liste`: a whole-list record less " - " and the
// list's file name (every run kind, revisions included), a part's record
// less ".txt", whatever stands before the name. Empty when the record's
// last field is not one of the list's names.
QString entreeHistorique(QStringView releve, const ListeLigne &liste);

// `histoliste`: the entries of `liste` in the history text, oldest first.
QStringList histoliste(const QString &historique, const ListeLigne &liste);

} // namespace progress
