/*
 * Installs Qt's own translation catalog for the interface language, keyed by a string table folder
 * name. catalogNames turns the folder into candidate catalog names, most specific first; apply
 * tries each name with the "qt_" then "qtbase_" prefix in the directory and installs the first
 * file that loads. The object owns at most one installed translator and removes it when replaced
 * or destroyed.
 */
#include "Core/Localization/QtTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Folders whose language Qt files under another name.
const QHash<QString, QStringList>& specialNames()
{
    // Only folders whose names the generic dash-to-underscore rule gets wrong; each list is tried
    // in its order.
    static const QHash<QString, QStringList> names = {
        {QStringLiteral("zh-Hans"), {QStringLiteral("zh_CN")}},
        {QStringLiteral("zh-Hant"), {QStringLiteral("zh_TW")}},
        {QStringLiteral("zh-Hant-HK"), {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")}},
        {QStringLiteral("pt"), {QStringLiteral("pt_BR"), QStringLiteral("pt_PT"), QStringLiteral("pt")}},
        {QStringLiteral("nb-NO"), {QStringLiteral("nb"), QStringLiteral("no")}},
        {QStringLiteral("no"), {QStringLiteral("nb"), QStringLiteral("no")}},
        {QStringLiteral("fil"), {QStringLiteral("fil"), QStringLiteral("tl")}},
    };
    return names;
}

}  // namespace

QString QtTexts::systemDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList QtTexts::catalogNames(const QString& lproj)
{
    // The part before the first dash: "zh-Hant-HK" gives "zh". Any English folder, "en-GB"
    // included, and an empty name yield no candidates.
    const QString language = lproj.section(u'-', 0, 0);
    if (language.isEmpty() || language == u"en")
        return {};
    // Looked up by the whole folder name, so a listed folder never reaches the generic rule below.
    if (auto it = specialNames().constFind(lproj); it != specialNames().constEnd())
        return *it;
    // "ar-EG" → "ar_EG", then "ar"; "pa-IN" → "pa_IN", then "pa".
    QStringList names;
    if (lproj.contains(u'-'))
        names << QString(lproj).replace(u'-', u'_');
    names << language;
    return names;
}

QtTexts::QtTexts(QString directory)
    : m_directory(std::move(directory))
{ }

QtTexts::~QtTexts()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool QtTexts::apply(const QString& lproj)
{
    // Loaded into a fresh translator so the installed one is untouched while files are tried.
    auto next = std::make_unique<QTranslator>();
    QString found;
    // "qt_" gathers every Qt module's catalog; some languages ship only "qtbase_".
    for (const auto& name : catalogNames(lproj)) {
        for (const auto* prefix : {"qt_", "qtbase_"}) {
            // An exact file only: load() would otherwise settle for a shorter name.
            const QString path = m_directory + u'/' + QLatin1String(prefix) + name + QStringLiteral(".qm");
            // A file that exists but fails to load moves on to the next prefix, then the next
            // name.
            if (QFileInfo::exists(path) && next->load(path)) {
                found = name;
                break;
            }
        }
        if (!found.isEmpty())
            break;
    }
    // The previous catalog goes even when nothing was found, so Qt falls back to English rather
    // than keeping the earlier language.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_installed.clear();
    if (found.isEmpty())
        return false;
    // Installed before ownership moves into m_translator, which keeps it alive for as long as the
    // application refers to it.
    QCoreApplication::installTranslator(next.get());
    m_translator = std::move(next);
    m_installed = found;
    return true;
}
