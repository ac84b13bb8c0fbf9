#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Qt's own texts (network error descriptions, standard dialog buttons) in the
// interface language: Qt's catalog for that language, installed on the
// application and replaced when the language changes. Main thread only.
class QtTexts {
public:
    // Where the system keeps Qt's catalogs.
    static QString systemDirectory();

    // The names Qt's catalogs carry for the language of a string table
    // folder, most specific first ("zh-Hans" → "zh_CN", "pt" → "pt_BR",
    // "nb-NO" → "nb"); empty for English, which needs no catalog.
    static QStringList catalogNames(const QString& lproj);

    explicit QtTexts(QString directory = systemDirectory());
    ~QtTexts();
    QtTexts(const QtTexts&) = delete;
    QtTexts& operator=(const QtTexts&) = delete;

    // Puts Qt's catalog for `lproj` in place of the one installed before;
    // false when the directory has none for it (Qt then speaks English).
    bool apply(const QString& lproj);

    // The catalog name in force, empty for none.
    const QString& installed() const { return m_installed; }

private:
    QString m_directory;
    std::unique_ptr<QTranslator> m_translator;
    QString m_installed;
};
