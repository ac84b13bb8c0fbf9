/*
 * Turns the client's errors into the texts screens show: an APIError fixes its description as
 * what() when built, and describeError rethrows a stored exception to take its type's description,
 * else what(), else a fixed text.
 */
#include "Core/Networking/APIError.h"

#include "Core/Models/JsonCoding.h"

APIError::APIError(Case c, int status, QString text)
    : m_case(c)
    , m_status(status)
    , m_text(std::move(text))
{
    // Stored so that what() returns a pointer that lives as long as the error.
    m_what = errorDescription().toStdString();
}

QString APIError::errorDescription() const
{
    switch (m_case) {
    case Case::requestFailed:
        return QStringLiteral("Request failed with status code: ") + QString::number(m_status);
    case Case::decodingFailed:
        return QStringLiteral("Decoding failed: ") + m_text;
    case Case::networkError:
        return QStringLiteral("Network error: ") + m_text;
    case Case::serverError:
        return QStringLiteral("Server error: ") + m_text;
    case Case::invalidURL:
        return QStringLiteral("Invalid URL");
    case Case::noData:
        return QStringLiteral("No data received");
    }
    return {};
}

QString describeError(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const APIError& e) {
        return e.errorDescription();
    } catch (const TransportError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
