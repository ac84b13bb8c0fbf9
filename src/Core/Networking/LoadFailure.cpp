/*
 * Sorts a load error into one of three kinds and gives the localized message for that kind.
 * classify rethrows the stored exception to match its type, textKey picks the string key for a
 * kind, and describe chains the two.
 */
#include "Core/Networking/LoadFailure.h"

#include "Core/Localization/L.h"
#include "Core/Networking/APIError.h"

namespace LoadFailure {

Kind classify(const std::exception_ptr& error)
{
    // A null pointer means there is no exception to inspect, so it is treated as a service error.
    if (!error)
        return Kind::serviceError;
    try {
        std::rethrow_exception(error);
    } catch (const APIError& e) {
        switch (e.kind()) {
        case APIError::Case::networkError:
        case APIError::Case::invalidURL:
            return Kind::unreachable;
        case APIError::Case::decodingFailed:
            return Kind::unreadable;
        case APIError::Case::requestFailed:
        case APIError::Case::serverError:
        case APIError::Case::noData:
            return Kind::serviceError;
        }
    } catch (const TransportError&) {
        return Kind::unreachable;
    } catch (const InvalidHeaderError&) {
        // The request could not be made at all.
        return Kind::unreachable;
    } catch (...) { }
    // Any other exception type ends up here, caught by the catch-all, and counts as a service
    // error.
    return Kind::serviceError;
}

QString textKey(Kind kind)
{
    switch (kind) {
    case Kind::unreachable:
        return QStringLiteral("load_failed_unreachable");
    case Kind::unreadable:
        return QStringLiteral("load_failed_unreadable");
    case Kind::serviceError:
        break;
    }
    // serviceError, and any value outside the listed cases, share the service message key.
    return QStringLiteral("load_failed_service");
}

QString describe(const std::exception_ptr& error)
{
    return L::s(textKey(classify(error)));
}

}  // namespace LoadFailure
