#include "builder/frequences.h"

#include "builder/lexique.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace donnees {

Frequences Frequences::depuisJson(const QByteArray &json)
{
    Frequences f;
    const QJsonArray mots = QJsonDocument::fromJson(json).array();
    f.rangs_.reserve(std::size_t(mots.size()));
    std::string n;
    int rang = 0;
    for (const QJsonValue &v : mots) {
        ++rang;
        // Elided and hyphenated forms, numbers and one-letter words are
        // never Scrabble words.
        if (normaliser(v.toString(), n))
            f.rangs_.emplace(n, rang);
    }
    return f;
}

const Frequences &Frequences::integrees()
{
    static const Frequences f = [] {
        QFile fichier(QStringLiteral(":/donnees/commonWords.json"));
        return fichier.open(QIODevice::ReadOnly) ? depuisJson(fichier.readAll()) : Frequences{};
    }();
    return f;
}

int Frequences::rang(std::string_view mot) const
{
    const auto it = rangs_.find(std::string(mot));
    return it == rangs_.end() ? kInconnu : it->second;
}

} // namespace donnees
