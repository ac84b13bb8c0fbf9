// Finding the literal text of each rule's pattern, which the list indexes.
#include "Core/AdBlock/ContentRuleSyntax.h"

namespace ContentRuleSyntax {

QRegularExpression patternFor(const ContentRuleTrigger& trigger)
{
    QRegularExpression::PatternOptions options = QRegularExpression::DontCaptureOption;
    if (!trigger.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(trigger.urlFilter, options);
}

// Splits a filter into the runs of literal characters that every match must contain, in order and
// lower-cased. Example with "ab\.c+d?e": a, b and the escaped dot build "ab."; c with + joins the
// run and then ends it, giving "ab.c"; d with ? is dropped; e starts a new run. The result is
// {"ab.c","e"}.
std::vector<std::string> requiredLiterals(const QString& filter)
{
    std::vector<std::string> runs;
    std::string run;
    auto endRun = [&] {
        if (!run.empty())
            runs.push_back(run);
        run.clear();
    };
    qsizetype i = 0;
    const qsizetype n = filter.size();
    while (i < n) {
        QChar c = filter[i];
        bool literal = false;
        char value = 0;
        if (c == QLatin1Char('\\')) {
            literal = i + 1 < n;
            value = literal ? filter[i + 1].toLatin1() : 0;
            i += 2;
        } else if (c == QLatin1Char('[')) {
            ++i;
            if (i < n && filter[i] == QLatin1Char('^'))
                ++i;
            if (i < n && filter[i] == QLatin1Char(']'))
                ++i;
            while (i < n && filter[i] != QLatin1Char(']'))
                i += filter[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
        } else if (c == QLatin1Char('(')) {
            int depth = 0;
            bool inClass = false;
            while (i < n) {
                const QChar g = filter[i];
                if (g == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                if (inClass) {
                    inClass = g != QLatin1Char(']');
                } else if (g == QLatin1Char('[')) {
                    inClass = true;
                } else if (g == QLatin1Char('(')) {
                    ++depth;
                } else if (g == QLatin1Char(')') && --depth == 0) {
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == QLatin1Char('.') || c == QLatin1Char('^') || c == QLatin1Char('$')) {
            ++i;
        } else {
            literal = true;
            value = c.toLatin1();
            ++i;
        }
        const QChar quantifier = i < n ? filter[i] : QChar();
        // An element marked '?' or '*' may be absent, so the run ends before it and the element is
        // dropped.
        if (quantifier == QLatin1Char('?') || quantifier == QLatin1Char('*')) {
            endRun();
            ++i;
        } else if (quantifier == QLatin1Char('+')) {
            if (literal)
                run.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(value))));
            endRun();
            ++i;
        } else if (literal) {
            run.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(value))));
        } else {
            endRun();
        }
        // Skips the lazy marker so that it is not read as a literal.
        if (i < n && filter[i] == QLatin1Char('?'))  // lazy form of a quantifier
            ++i;
    }
    endRun();
    return runs;
}

// True when the filter has no unescaped metacharacter, so it matches exactly its own text.
bool isPlainText(const QString& filter)
{
    for (qsizetype i = 0; i < filter.size(); ++i) {
        const QChar c = filter[i];
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (QStringView(u".^$*+?()[]{}|").contains(c))
            return false;
    }
    return true;
}

bool matchesEverything(const QString& filter)
{
    return filter == QLatin1String(".*") || filter == QLatin1String("^.*") || filter == QLatin1String(".*$");
}

}  // namespace ContentRuleSyntax
