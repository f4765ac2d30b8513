#pragma once
// The text of a work file: UTF-8, a first line naming the format and its
// version, then one `key = value` line per item in the order the writer puts
// them, and a last line `end = N` with the number of items before it, so a
// file cut off anywhere is told from a whole one. Values:
//   "text"            a string; \\ \" \n \r \t and \uXXXX for other control characters
//   12.5 / -0 / nan   a number, the shortest text that reads back to the same double
//   true / false      a flag
//   3: 1 0 2.5        a list of numbers: the count, then the numbers
//   png:...           a picture, PNG in base64
// Numbers are written and read without the C library's locale-following
// conversions, so a file reads the same on every desktop, and writing what
// was read gives the same bytes.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace work {

// "Площадь фигур: работа 1"
inline constexpr const char* FormatName = "Площадь фигур: работа";
inline constexpr int FormatVersion = 1;
// A work file is at most this long; a longer one is refused unread.
inline constexpr qint64 MaxFileBytes = 64ll << 20;

// Why a file cannot be opened, in the pupil's words.
class Fault : public std::exception {
public:
    explicit Fault(QString reason) : reason_(std::move(reason)), utf8_(reason_.toStdString()) {}
    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString reason_;
    std::string utf8_;
};

// The texts of the values.
QByteArray numberText(double v);
QByteArray quoted(const QString& text);

class Writer {
public:
    Writer();
    void text(const QString& key, const QString& value);
    void number(const QString& key, double value);
    void integer(const QString& key, long long value);
    void flag(const QString& key, bool value);
    // The first n numbers of `values`.
    void numbers(const QString& key, const double* values, long long n);
    void integers(const QString& key, const int* values, long long n);
    void image(const QString& key, const QImage& image);
    // The file: the items and the closing line.
    QByteArray finish() const;

private:
    void line(const QString& key, const QByteArray& value);
    QByteArray out_;
    long long items_ = 0;
};

class Reader {
public:
    // Reads the lines of a file; throws Fault when it is no work file of a
    // version this program reads, or is damaged or cut off.
    explicit Reader(const QByteArray& bytes);

    bool has(const QString& key) const { return values_.contains(key); }
    // Each throws Fault when the item is missing or its value is not of the
    // kind asked for, or lies outside [lo, hi].
    QString text(const QString& key);
    double number(const QString& key);
    double number(const QString& key, double lo, double hi);
    long long integer(const QString& key, long long lo, long long hi);
    bool flag(const QString& key);
    // A list of at most `capacity` numbers.
    std::vector<double> numbers(const QString& key, long long capacity);
    std::vector<long long> integers(const QString& key, long long capacity, long long lo, long long hi);
    // A picture of exactly that size.
    QImage image(const QString& key, QSize size);
    // The keys in the order of the file.
    const std::vector<QString>& keys() const { return order_; }
    // The value as written, for comparing two files item by item.
    QByteArray raw(const QString& key) const { return values_.value(key); }
    // Marks every item whose key starts with `prefix` as read: lines kept
    // for comparing, which the program builds again itself.
    void skip(const QString& prefix);
    // Throws Fault when an item was never asked for (the file holds
    // something this program does not know).
    void finish() const;

private:
    QByteArray take(const QString& key);
    [[noreturn]] void bad(const QString& key, const QString& why) const;
    QHash<QString, QByteArray> values_;
    QHash<QString, int> lineOf_;
    std::vector<QString> order_;
    QSet<QString> used_;
};

// Reading a whole file from disk, size first: the bytes, or Fault.
QByteArray readFile(const QString& path);

} // namespace work
