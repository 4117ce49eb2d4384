#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace core {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which
// decode to the C1 control of the same value as other decoders do.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString decode1252(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *d = out.data();
    const unsigned char *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto un = [&](qsizetype i) {
        const unsigned char b = s[i];
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            d[i] = QChar(kHigh[b - 0x80]);
        else
            d[i] = QChar(static_cast<char16_t>(b));
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time, widened as they are; only 0x80..0x9F differ
    // from Latin-1 and are mended one by one. The notes file the drills
    // read at every correction is long.
    const __m128i zero = _mm_setzero_si128();
    const __m128i haut = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i c1 = _mm_set1_epi8(static_cast<char>(0x80));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i + 8), _mm_unpackhi_epi8(v, zero));
        auto masque = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, haut), c1)));
        while (masque != 0) {
            un(i + __builtin_ctz(masque));
            masque &= masque - 1;
        }
    }
#endif
    for (; i < n; ++i)
        un(i);
    return out;
}

QByteArray encode1252(const QString &text)
{
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = encodeOne(text[i]);
    return out;
}

QList<QStringView> splitLineViews(const QString &text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar *d = text.constData();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
#endif
    for (; i < n; ++i) {
#ifdef __SSE2__
        // Eight characters at a time up to the next line end: the notes
        // file is scanned at every correction.
        while (i + 8 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
            const int fin = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
            if (fin != 0) {
                i += __builtin_ctz(static_cast<unsigned>(fin)) / 2;
                break;
            }
            i += 8;
        }
        if (i >= n)
            break;
#endif
        const QChar c = d[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(QStringView(d + start, i - start));
            if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(QStringView(d + start, n - start));
    return lines;
}

QStringList splitLines(const QString &text)
{
    const QList<QStringView> vues = splitLineViews(text);
    QStringList lines;
    lines.reserve(vues.size());
    for (QStringView v : vues)
        lines.append(v.toString());
    return lines;
}

bool fichierOrdinaire(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool ecritureAutorisee(const QString &path)
{
    // Links are followed (exists and isFile look through them): only the
    // player makes them in their own folder. A dangling link is refused:
    // where it would create is unknown.
    const QFileInfo info(path);
    if (info.exists() ? !info.isFile() : info.isSymLink())
        return false;
    return !info.isRelative()
           || QDir::cleanPath(info.absoluteFilePath()).startsWith(QDir::currentPath() + u'/');
}

bool readText(const QString &path, QString &text)
{
    text.clear();
    // A pipe would block the open for good, a device never ends.
    if (!fichierOrdinaire(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = decode1252(f.readAll());
    return true;
}

bool readLines(const QString &path, QStringList &lines)
{
    QString text;
    const bool ok = readText(path, text);
    lines = splitLines(text);
    return ok;
}

ItemReader::ItemReader(const QString &text) : text_(text) {}

bool ItemReader::atEnd() const
{
    // Blanks and a final line end hold no further item.
    qsizetype p = pos_;
    while (p < text_.size() && (text_[p] == u' ' || text_[p] == u'\t'))
        ++p;
    return p >= text_.size();
}

QString ItemReader::next()
{
    return nextView().toString();
}

QStringView ItemReader::nextView()
{
    const qsizetype n = text_.size();
    // Read through a const pointer: the non-const operator[] checks for a
    // shared copy at every character, which made long histories slow.
    const QChar *d = text_.constData();
    auto isEnd = [](QChar c) { return c == u',' || c == u'\r' || c == u'\n'; };
    auto skipSeparator = [&] {
        if (pos_ >= n)
            return;
        if (d[pos_] == u'\r') {
            ++pos_;
            if (pos_ < n && d[pos_] == u'\n')
                ++pos_;
        } else {
            ++pos_;
        }
    };
    while (pos_ < n && (d[pos_] == u' ' || d[pos_] == u'\t'))
        ++pos_;
    QStringView item;
    if (pos_ < n && d[pos_] == u'"') {
        // The closing quote is looked for on the item's own line: a stray
        // quote in a damaged file must not swallow the records after it.
        qsizetype end = pos_ + 1;
        while (end < n && d[end] != u'"' && d[end] != u'\r' && d[end] != u'\n')
            ++end;
        item = QStringView(text_).sliced(pos_ + 1, end - pos_ - 1);
        pos_ = end < n && d[end] == u'"' ? end + 1 : end;
        while (pos_ < n && !isEnd(d[pos_]))
            ++pos_;
        skipSeparator();
        return item;
    }
    const qsizetype start = pos_;
    qsizetype i = pos_;
#ifdef __SSE2__
    // Eight characters at a time while none of them ends the item: long
    // files (a history of thousands of records) are read at memory speed.
    const __m128i comma = _mm_set1_epi16(',');
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    while (i + 8 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(v, comma),
                                         _mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) {
            i += __builtin_ctz(static_cast<unsigned>(mask)) / 2;
            break;
        }
        i += 8;
    }
#endif
    while (i < n && !isEnd(d[i]))
        ++i;
    pos_ = i;
    // Trailing blanks stay: "ABC;XYZ " is the line as a list holds it.
    item = QStringView(text_).sliced(start, pos_ - start);
    skipSeparator();
    return item;
}

QStringList readItems(const QString &text)
{
    QStringList items;
    ItemReader reader(text);
    while (!reader.atEnd())
        items.append(reader.next());
    return items;
}

bool readItemsFromFile(const QString &path, QStringList &items)
{
    QString text;
    const bool ok = readText(path, text);
    items = readItems(text);
    return ok;
}

namespace {

bool writeAll(QFileDevice &f, const QByteArray &bytes)
{
    if (f.write(bytes) != bytes.size())
        return false;
    return f.flush();
}

QByteArray joinCrLf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines) {
        bytes += encode1252(l);
        bytes += "\r\n";
    }
    return bytes;
}

bool dejaEcrit(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.size() == bytes.size() && f.readAll() == bytes;
}

} // namespace

bool writeLines(const QString &path, const QStringList &lines)
{
    if (!ecritureAutorisee(path))
        return false;
    // The copy a rewrite makes needs room that a full disk lacks, even when
    // nothing would change.
    const QByteArray bytes = joinCrLf(lines);
    if (dejaEcrit(path, bytes))
        return true;
    // Written beside, then renamed over the old file: a failure leaves the
    // old content whole. Through a link, QSaveFile writes beside the link's
    // target and renames over it, so the link stays a link.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!writeAll(f, bytes)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// A file whose last line lost its CR LF (edited by hand) would have the
// appended record glued onto that line.
static bool endsOpenLine(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0 || !f.seek(f.size() - 1))
        return false;
    char last = 0;
    return f.getChar(&last) && last != '\n' && last != '\r';
}

bool appendLine(const QString &path, const QString &line)
{
    if (!ecritureAutorisee(path))
        return false;
    QByteArray bytes = joinCrLf({line});
    if (endsOpenLine(path))
        bytes.prepend("\r\n");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 avant = f.size();
    bool ok = writeAll(f, bytes);
    // A cut line would be read as another line: back to the old length.
    if (!ok)
        f.resize(avant);
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

bool touchFile(const QString &path)
{
    if (!ecritureAutorisee(path))
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Append);
}

} // namespace core
