// A PDF file read back with poppler's tools: a tool's output, and the words of a page with
// their places in points.
#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pdf_words {

// The tool's output; empty, with a warning, where it failed.
inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page and its place, in points.
struct Word {
    QString text;
    QRectF place;
};

inline QList<Word> Words(const QString& pdf) {
    static const QRegularExpression kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    auto match = kWord.globalMatch(Run("pdftotext", {"-bbox", pdf, "-"}));
    while (match.hasNext()) {
        const QRegularExpressionMatch word = match.next();
        words.append({word.captured(5),
                      QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                             QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
    }
    return words;
}

}  // namespace pdf_words
