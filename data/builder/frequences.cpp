/*
 * Turns JSON arrays of word forms into a map from Scrabble form to rank. depuisJson numbers each
 * array element from 1, so skipped forms still use up their rank. It drops the forms the filter
 * rejects or normaliser refuses, and on a collision it keeps the first, better rank, since emplace
 * does not overwrite. The two embedded rankings are each loaded once, on first use, into a
 * function-local static.
 */
#include "builder/frequences.h"

#include "builder/choix.h"
#include "builder/lexique.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace donnees {

Frequences Frequences::depuisJson(const QByteArray &json, const std::function<bool(const QString &)> &ecartee)
{
    Frequences f;
    // Invalid JSON or a document that is not an array yields an empty array, hence an empty
    // ranking.
    const QJsonArray mots = QJsonDocument::fromJson(json).array();
    f.rangs_.reserve(std::size_t(mots.size()));
    std::string n;
    int rang = 0;
    for (const QJsonValue &v : mots) {
        // The rank counts from before the filter, so it matches the array position: if the first
        // form is rejected, the second still gets rank 2.
        ++rang;
        // Elided and hyphenated forms, numbers and one-letter words are
        // never Scrabble words.
        const QString forme = v.toString();
        // When "a" has rank 5 and "à" rank 9 and both come down to A, emplace keeps 5.
        if (!(ecartee && ecartee(forme)) && normaliser(forme, n))
            f.rangs_.emplace(n, rang);
    }
    return f;
}

const Frequences &Frequences::integrees()
{
    // The static is built once, even when several threads ask at once; an unreadable resource
    // leaves it empty for good.
    static const Frequences f = [] {
        QFile fichier(QStringLiteral(":/donnees/commonWords.json"));
        return fichier.open(QIODevice::ReadOnly) ? depuisJson(fichier.readAll()) : Frequences{};
    }();
    return f;
}

const Frequences &Frequences::wikipedia()
{
    static const Frequences f = [] {
        QFile fichier(QStringLiteral(":/donnees/wikipedia.json"));
        return fichier.open(QIODevice::ReadOnly) ? depuisJson(fichier.readAll(), ecarteeDeWikipedia)
                                                 : Frequences{};
    }();
    return f;
}

bool Frequences::ecarteeDeWikipedia(const QString &forme)
{
    // Markup and site names would beat real words (WIKI before KIWI).
    static const QSet<QString> balisage = choix::ensemble(choix::balisageWikipedia);
    static const QString lettresFrancaises = u"àâäçéèêëîïôöùûüÿœæ"_s;
    if (balisage.contains(forme))
        return true;
    return std::any_of(forme.begin(), forme.end(), [](QChar c) {
        // Any character outside a–z and the listed French letters rejects the form, capitals
        // included; "são" goes because of ã.
        return !(c >= u'a' && c <= u'z') && !lettresFrancaises.contains(c);
    });
}

int Frequences::rang(std::string_view mot) const
{
    // The map is keyed by std::string, so the view is copied to look it up.
    const auto it = rangs_.find(std::string(mot));
    return it == rangs_.end() ? kInconnu : it->second;
}

} // namespace donnees
