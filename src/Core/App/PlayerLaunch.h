#pragma once

#include "Navigation/NavigationParams.h"

#include <QString>

#include <optional>

// What the title player is given when it is opened on a title page from the
// command line (a testing aid; searches lead there otherwise). The page
// address is read as the site builds it: ".../detail/drama/<title>[/<n>]"
// is a series opened at episode n (1 without it), anything else a film.
// Absent when the address is not a web address.
std::optional<PlayerParams> playerParamsForPage(const QString& address, const QString& imdbId = {});
