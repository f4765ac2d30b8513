/*
 * Turns a scenario line into its words and back. splitLine reads bare words up to whitespace and
 * double-quoted texts with backslash escapes, and records for each word whether it was quoted.
 * quoteText writes a text in the quoted form that splitLine reads back.
 */
#include "Script.h"

std::optional<ScriptLine> splitLine(const QString& line, int number, QString& error)
{
    ScriptLine out;
    out.number = number;
    const QString t = line.trimmed();
    // A blank or comment line is no error: it gives a line with its number and no words.
    if (t.isEmpty() || t.startsWith('#'))
        return out;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n)
            break;
        // A quote opens a text only at the start of a word; inside a bare word it stays part of
        // the word.
        if (line[i] == '"') {
            QString word;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word += c;
                    continue;
                }
                // A backslash at the very end leaves `closed` false, so the line fails as an
                // unclosed text.
                if (i >= n)
                    break;
                const QChar e = line[i++];
                switch (e.unicode()) {
                case '"': word += '"'; break;
                case '\\': word += '\\'; break;
                case 'r': word += QChar(13); break;
                case 'b': word += QChar(8); break;
                case 't': word += QChar(9); break;
                default:
                    error = QStringLiteral("unknown escape \\%1").arg(e);
                    return std::nullopt;
                }
            }
            if (!closed) {
                error = QStringLiteral("a text is not closed");
                return std::nullopt;
            }
            // `quoted` runs in step with `words`, so "" gives an empty word marked as quoted.
            out.words << word;
            out.quoted << true;
        } else {
            QString word;
            while (i < n && !line[i].isSpace())
                word += line[i++];
            out.words << word;
            out.quoted << false;
        }
    }
    return out;
}

// Escapes the same five characters that splitLine accepts; for example a"b followed by a tab
// becomes "a\"b\t".
QString quoteText(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case 13: out += QStringLiteral("\\r"); break;
        case 8: out += QStringLiteral("\\b"); break;
        case 9: out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out + '"';
}
