/*
 * Writes and reads the line-based text of a work file. Writer appends `key = value` lines to one
 * buffer and counts them, and finish adds the closing `end` line with that count. The Reader
 * constructor checks the whole file before anything is read: its size, first line, version, UTF-8,
 * last newline, duplicate keys and the `end` count. The typed getters then take values by key,
 * parse them strictly and mark them used. Any error throws Fault with the line number, and
 * Reader::finish is meant to come last, refusing every line that no getter took and skip did not
 * mark.
 */
#include "WorkText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstring>

namespace work {

namespace {

// Wraps the messages, which are UTF-8 literals, so non-ASCII text reaches QString intact.
QString u8(const char* s) { return QString::fromUtf8(s); }

// For version 1 this is FormatName, a blank and "1"; the Writer puts it on the first line and the
// Reader builds the same text for its message.
QByteArray header(int version) { return QByteArray(FormatName) + ' ' + QByteArray::number(version); }

// A piece of a line shown in a reason: readable, and short.
QString shown(const QByteArray& bytes)
{
    // Cutting at 60 bytes can split a multi-byte character; the ellipsis is added only when bytes
    // were actually dropped.
    QString s = QString::fromUtf8(bytes.left(60));
    // Control characters, newlines among them, become blanks so the reason stays on one line.
    for (QChar& c : s)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return bytes.size() > 60 ? s + QStringLiteral("…") : s;
}

bool readDouble(const char* begin, const char* end, double& out)
{
    // An empty piece is never a number; this covers `key = ` with nothing after it.
    if (begin == end)
        return false;
    // from_chars takes no leading "+", and neither does the writer.
    const auto [p, ec] = std::from_chars(begin, end, out);
    // `p == end` makes the whole piece count, so "12x" fails; a value out of double range such as
    // "1e999" sets an error code and fails too.
    return ec == std::errc() && p == end;
}

bool readInteger(const char* begin, const char* end, long long& out)
{
    if (begin == end)
        return false;
    // A value past the range of long long, for example twenty nines, fails with an error code
    // instead of wrapping.
    const auto [p, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && p == end;
}

} // namespace

// to_chars with no precision gives the shortest text that reads back to the same double, for
// example 0.1 as "0.1", -0.0 as "-0" and NaN as "nan", independent of the locale.
QByteArray numberText(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

QByteArray quoted(const QString& text)
{
    QByteArray out;
    // The reservation counts UTF-16 units plus the two quotes, so multi-byte characters still make
    // the array grow.
    out.reserve(text.size() + 2);
    out += '"';
    // Plain characters are collected and turned into UTF-8 together, so that
    // the two halves of a character outside the basic plane stay one.
    QString plain;
    auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char* escape = u == u'\\' ? "\\\\" : u == u'"' ? "\\\"" : u == u'\n' ? "\\n"
                           : u == u'\r' ? "\\r" : u == u'\t' ? "\\t" : nullptr;
        if (escape) {
            flush();
            out += escape;
        } else if (u < 32 || u == 127) {
            flush();
            out += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
        } else {
            plain += c;
        }
    }
    flush();
    out += '"';
    return out;
}

// ---------------------------------------------------------------- Writer

Writer::Writer() { out_ = header(FormatVersion) + '\n'; }

// The key goes out unescaped while the value is already formatted; each call counts one item
// toward the `end` line.
void Writer::line(const QString& key, const QByteArray& value)
{
    out_ += key.toUtf8();
    out_ += " = ";
    out_ += value;
    out_ += '\n';
    ++items_;
}

void Writer::text(const QString& key, const QString& value) { line(key, quoted(value)); }
void Writer::number(const QString& key, double value) { line(key, numberText(value)); }
void Writer::integer(const QString& key, long long value) { line(key, QByteArray::number(value)); }
void Writer::flag(const QString& key, bool value) { line(key, value ? "true" : "false"); }

void Writer::numbers(const QString& key, const double* values, long long n)
{
    // The count comes first and each number follows one blank, for example {1, 2.5} gives "2: 1
    // 2.5" and n = 0 gives just "0:".
    QByteArray v = QByteArray::number(n) + ':';
    v.reserve(int(n * 8 + 8));
    for (long long i = 0; i < n; ++i) {
        v += ' ';
        v += numberText(values[i]);
    }
    line(key, v);
}

void Writer::integers(const QString& key, const int* values, long long n)
{
    QByteArray v = QByteArray::number(n) + ':';
    for (long long i = 0; i < n; ++i) {
        v += ' ';
        v += QByteArray::number(values[i]);
    }
    line(key, v);
}

// The picture is stored as PNG and then base64, behind the "png:" mark that Reader::image looks
// for.
void Writer::image(const QString& key, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    line(key, "png:" + png.toBase64());
}

// As a const call it leaves the buffer unchanged, so it can be called again; with three items the
// last line is "end = 3".
QByteArray Writer::finish() const { return out_ + "end = " + QByteArray::number(items_) + '\n'; }

// ---------------------------------------------------------------- Reader

Reader::Reader(const QByteArray& bytes)
{
    // The size is checked before any scanning, so an oversized buffer is never split into lines.
    if (bytes.size() > MaxFileBytes)
        throw Fault(u8("Файл слишком велик для файла работы: %1 байт, а файл работы не длиннее %2 МБ.")
                        .arg(bytes.size())
                        .arg(MaxFileBytes >> 20));
    // With no newline at all, the whole buffer is treated as the first line; the cut-off check
    // further down then refuses it.
    const int firstEnd = bytes.indexOf('\n');
    const QByteArray first = firstEnd < 0 ? bytes : bytes.left(firstEnd);
    const QByteArray name = QByteArray(FormatName) + ' ';
    if (!first.startsWith(name))
        throw Fault(u8("Это не файл работы программы «Площадь фигур»: он не начинается строкой «%1»."
                       ).arg(QString::fromUtf8(header(FormatVersion))));
    long long version = 0;
    const QByteArray versionText = first.mid(name.size());
    // The version must be a whole positive integer to the end of the line, so "1 " or "1a" fail
    // here.
    if (!readInteger(versionText.constBegin(), versionText.constEnd(), version) || version < 1)
        throw Fault(u8("Это не файл работы программы «Площадь фигур»: первая строка «%1».").arg(shown(first)));
    // A newer version gets its own message; an older or unknown one is refused by the next check.
    if (version > FormatVersion)
        throw Fault(u8("Файл записан более новой версией программы: формат работы %1, а эта версия читает "
                       "только формат %2.")
                        .arg(version)
                        .arg(FormatVersion));
    if (version != FormatVersion)
        throw Fault(u8("Формат работы %1 этой программе неизвестен.").arg(version));
    {
        // The decoded text is thrown away; only the decoder's error flag is used, for the whole
        // buffer at once.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(utf8(bytes));
        if (utf8.hasError())
            throw Fault(u8("Файл повреждён: его текст не в кодировке UTF-8."));
    }
    // Requiring a final newline means every line below ends in '\n', so memchr in the loop always
    // finds one.
    if (firstEnd < 0 || !bytes.endsWith('\n'))
        throw Fault(u8("Файл оборван: последняя строка не дописана."));

    int lineNo = 1;
    long long declared = -1;
    const char* p = bytes.constData() + firstEnd + 1;
    const char* const end = bytes.constData() + bytes.size();
    while (p < end) {
        ++lineNo;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const QByteArray line = QByteArray::fromRawData(p, int(nl - p));
        p = nl + 1;
        // declared is set only by an `end` line, so any line after it is refused.
        if (declared >= 0)
            throw Fault(u8("Файл повреждён: после последней строки «end» идёт строка %1.").arg(lineNo));
        // The first " = " splits the line, so a key can never contain " = " but a value can; eq of
        // 0 means an empty key and is refused.
        const int eq = line.indexOf(" = ");
        if (eq <= 0)
            throw Fault(u8("Файл повреждён: строка %1 не имеет вида «имя = значение»: «%2».")
                            .arg(lineNo)
                            .arg(shown(line)));
        const QString key = QString::fromUtf8(line.left(eq));
        const QByteArray value = line.mid(eq + 3);
        // The `end` line is not stored as an item and cannot be taken by key.
        if (key == QLatin1String("end")) {
            if (!readInteger(value.constBegin(), value.constEnd(), declared) || declared < 0)
                throw Fault(u8("Файл повреждён: строка %1 «end» без числа строк.").arg(lineNo));
            continue;
        }
        if (values_.contains(key))
            throw Fault(u8("Файл повреждён: строка %1 повторяет «%2».").arg(lineNo).arg(key));
        // line points into the caller's bytes, so the value is copied to keep values_ independent
        // of that buffer.
        values_.insert(key, QByteArray(value.constData(), value.size()));
        lineOf_.insert(key, lineNo);
        order_.push_back(key);
    }
    if (declared < 0)
        throw Fault(u8("Файл оборван: в нём нет последней строки «end»."));
    // For example, five data lines followed by "end = 4" fail here.
    if (declared != (long long)order_.size())
        throw Fault(u8("Файл повреждён: в нём %1 строк данных, а последняя строка говорит о %2.")
                        .arg(order_.size())
                        .arg(declared));
}

void Reader::bad(const QString& key, const QString& why) const
{
    // Every per-item reason names the key's line from lineOf_; bad is noreturn, so callers need no
    // value after it.
    throw Fault(u8("Файл повреждён: строка %1 («%2»): %3.").arg(lineOf_.value(key)).arg(key, why));
}

QByteArray Reader::take(const QString& key)
{
    const auto it = values_.constFind(key);
    if (it == values_.constEnd())
        throw Fault(u8("Файл повреждён: в нём нет строки «%1».").arg(key));
    // Marking the key as used is what lets Reader::finish accept the line later.
    used_.insert(key);
    return it.value();
}

QString Reader::text(const QString& key)
{
    const QByteArray v = take(key);
    if (v.size() < 2 || !v.startsWith('"') || !v.endsWith('"'))
        bad(key, u8("текст должен стоять в кавычках"));
    QByteArray plain;
    plain.reserve(v.size());
    for (int i = 1; i < v.size() - 1; ++i) {
        const char c = v[i];
        if (c == '"')
            bad(key, u8("кавычка внутри текста без «\\»"));
        if (c != '\\') {
            plain += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape.
        if (++i >= v.size() - 1)
            bad(key, u8("текст обрывается на «\\»"));
        switch (v[i]) {
        case '\\': plain += '\\'; break;
        case '"': plain += '"'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        case 't': plain += '\t'; break;
        case 'u': {
            bool ok = false;
            // Four hex digits must follow; any spelling that toInt accepts but quoted would not
            // write is caught by the round-trip check below.
            const int code = v.mid(i + 1, 4).toInt(&ok, 16);
            if (!ok || i + 4 >= v.size() - 1 + 1 || v.mid(i + 1, 4).size() != 4)
                bad(key, u8("неверный знак «\\u» в тексте"));
            plain += QString(QChar(char16_t(code))).toUtf8();
            i += 4;
            break;
        }
        default: bad(key, u8("неизвестный знак «\\%1» в тексте").arg(QChar::fromLatin1(v[i])));
        }
    }
    const QString out = QString::fromUtf8(plain);
    // What was read must write back to the same bytes.
    if (quoted(out) != v)
        bad(key, u8("текст записан не так, как его пишет программа"));
    return out;
}

double Reader::number(const QString& key)
{
    const QByteArray v = take(key);
    double d = 0;
    if (!readDouble(v.constBegin(), v.constEnd(), d))
        bad(key, u8("«%1» не число").arg(shown(v)));
    return d;
}

double Reader::number(const QString& key, double lo, double hi)
{
    const double d = number(key);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(d >= lo && d <= hi))
        bad(key, u8("число %1 вне допустимых пределов (от %2 до %3)")
                     .arg(QString::fromUtf8(numberText(d)), QString::fromUtf8(numberText(lo)),
                          QString::fromUtf8(numberText(hi))));
    return d;
}

long long Reader::integer(const QString& key, long long lo, long long hi)
{
    const QByteArray v = take(key);
    long long n = 0;
    if (!readInteger(v.constBegin(), v.constEnd(), n))
        bad(key, u8("«%1» не целое число").arg(shown(v)));
    if (n < lo || n > hi)
        bad(key, u8("число %1 вне допустимых пределов (от %2 до %3)").arg(n).arg(lo).arg(hi));
    return n;
}

bool Reader::flag(const QString& key)
{
    const QByteArray v = take(key);
    if (v == "true")
        return true;
    if (v == "false")
        return false;
    // No return follows because bad always throws.
    bad(key, u8("«%1» ни true, ни false").arg(shown(v)));
}

namespace {
// The count of a list and where its numbers start.
long long listCount(const QByteArray& v, long long capacity, int& from, QString& why)
{
    // For "3: 1 0 2.5" the colon is at index 1, n is 3 and the numbers start at index 2.
    const int colon = v.indexOf(':');
    long long n = -1;
    if (colon < 0 || !readInteger(v.constBegin(), v.constBegin() + colon, n) || n < 0) {
        why = QString::fromUtf8("список чисел не начинается числом их и двоеточием");
        return -1;
    }
    // The count is checked against capacity before listPieces reserves space, so a huge declared
    // count allocates nothing.
    if (n > capacity) {
        why = QString::fromUtf8("в списке %1 чисел, а помещается не больше %2").arg(n).arg(capacity);
        return -1;
    }
    from = colon + 1;
    return n;
}
} // namespace

namespace {
// The numbers of a list as pieces of its text, each after one blank, as many
// as its count says; `why` says how a list is not so.
using Piece = std::pair<const char*, const char*>;
bool listPieces(const QByteArray& v, long long capacity, std::vector<Piece>& pieces, QString& why)
{
    int at = 0;
    const long long n = listCount(v, capacity, at, why);
    if (n < 0)
        return false;
    pieces.reserve(std::size_t(n));
    const char* p = v.constBegin() + at;
    const char* const end = v.constEnd();
    for (long long i = 0; i < n; ++i) {
        // Each number must follow exactly one blank; two blanks give an empty piece, which the
        // parsers refuse.
        if (p >= end || *p != ' ') {
            why = QString::fromUtf8("в списке меньше чисел, чем сказано: %1 из %2").arg(i).arg(n);
            return false;
        }
        ++p;
        // A piece runs to the next blank or to the end of the value.
        const char* q = static_cast<const char*>(std::memchr(p, ' ', std::size_t(end - p)));
        if (!q)
            q = end;
        pieces.emplace_back(p, q);
        p = q;
    }
    // Leftover text after the declared count means the list holds more numbers than it says.
    if (p != end) {
        why = QString::fromUtf8("в списке больше чисел, чем сказано (%1)").arg(n);
        return false;
    }
    return true;
}
} // namespace

std::vector<double> Reader::numbers(const QString& key, long long capacity)
{
    const QByteArray v = take(key);
    std::vector<Piece> pieces;
    QString why;
    if (!listPieces(v, capacity, pieces, why))
        bad(key, why);
    std::vector<double> out;
    out.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [p, q] = pieces[i];
        double d = 0;
        if (!readDouble(p, q, d))
            bad(key, u8("число %1 списка «%2» не число").arg(i + 1).arg(shown(QByteArray(p, int(q - p)))));
        out.push_back(d);
    }
    return out;
}

std::vector<long long> Reader::integers(const QString& key, long long capacity, long long lo, long long hi)
{
    const QByteArray v = take(key);
    std::vector<Piece> pieces;
    QString why;
    if (!listPieces(v, capacity, pieces, why))
        bad(key, why);
    std::vector<long long> out;
    out.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [p, q] = pieces[i];
        long long k = 0;
        if (!readInteger(p, q, k))
            bad(key, u8("число %1 списка «%2» не целое").arg(i + 1).arg(shown(QByteArray(p, int(q - p)))));
        if (k < lo || k > hi)
            bad(key, u8("число %1 списка (%2) вне допустимых пределов (от %3 до %4)").arg(i + 1).arg(k).arg(lo).arg(hi));
        out.push_back(k);
    }
    return out;
}

QImage Reader::image(const QString& key, QSize size)
{
    const QByteArray v = take(key);
    if (!v.startsWith("png:"))
        bad(key, u8("рисунок не начинается с «png:»"));
    // The abort option makes any character outside base64 a failure instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(v.mid(4), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        bad(key, u8("рисунок испорчен (base64)"));
    QImage img;
    if (!img.loadFromData(*decoded, "PNG"))
        bad(key, u8("рисунок испорчен (PNG)"));
    // The size must match exactly; a bigger or smaller picture is refused, not scaled.
    if (img.size() != size)
        bad(key, u8("рисунок %1 × %2 вместо %3 × %4")
                     .arg(img.width())
                     .arg(img.height())
                     .arg(size.width())
                     .arg(size.height()));
    return img;
}

void Reader::skip(const QString& prefix)
{
    // Matching is by prefix over every key in the file, so a key that only begins like a section
    // name is marked too.
    for (const QString& key : order_)
        if (key.startsWith(prefix))
            used_.insert(key);
}

void Reader::finish() const
{
    // The first unknown line in file order is the one reported.
    for (const QString& key : order_)
        if (!used_.contains(key))
            throw Fault(
                u8("Файл повреждён: строка %1 «%2» этой программе неизвестна.").arg(lineOf_.value(key)).arg(key));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Fault(u8("Файл не прочитать: %1").arg(file.errorString()));
    // The open is tried first, so a folder that cannot be opened gets the open error instead.
    if (QFileInfo(path).isDir())
        throw Fault(u8("Это папка, а не файл."));
    if (file.size() > MaxFileBytes)
        throw Fault(u8("Файл слишком велик для файла работы: %1 байт, а файл работы не длиннее %2 МБ.")
                        .arg(file.size())
                        .arg(MaxFileBytes >> 20));
    // Reading one byte past the limit lets the Reader constructor's size check catch a file that
    // grew after the size was taken.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw Fault(u8("Файл не прочитать: %1").arg(file.errorString()));
    return bytes;
}

} // namespace work
