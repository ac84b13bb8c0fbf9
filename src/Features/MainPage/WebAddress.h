#pragma once

#include "Core/Utilities/WebAddress.h"

namespace MainPage {

using WebAddress::isWebAddress;

}  // namespace MainPage
