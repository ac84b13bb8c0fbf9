#pragma once

#include "Core/AdBlock/ContentRuleList.h"

#include <QRegularExpression>
#include <QString>

#include <string>
#include <vector>

// What the rule list's parts share about a rule's "url-filter" pattern.
namespace ContentRuleSyntax {

// The expression that judges an address.
QRegularExpression patternFor(const ContentRuleTrigger& trigger);

// The runs of characters (lower case) that every match of the pattern must
// contain, in the order a match holds them, taken from its top level: plain
// and escaped characters that no quantifier makes optional. Empty when there
// are none.
std::vector<std::string> requiredLiterals(const QString& filter);

// A pattern of plain and escaped characters only: an occurrence of its text
// is a match, no expression needs to run.
bool isPlainText(const QString& filter);

// A pattern every address matches.
bool matchesEverything(const QString& filter);

}  // namespace ContentRuleSyntax
