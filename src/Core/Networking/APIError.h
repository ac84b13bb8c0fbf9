#pragma once

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

// The client's own errors, with the descriptions screens show.
class APIError : public std::exception {
public:
    enum class Case { requestFailed, decodingFailed, networkError, serverError, invalidURL, noData };

    static APIError requestFailed(int status) { return APIError(Case::requestFailed, status, {}); }
    // `description` is the decoder's (or wrapped transport error's) own text.
    static APIError decodingFailed(const QString& description)
    {
        return APIError(Case::decodingFailed, 0, description);
    }
    static APIError networkError(const QString& description) { return APIError(Case::networkError, 0, description); }
    static APIError serverError(const QString& text) { return APIError(Case::serverError, 0, text); }
    static APIError invalidURL() { return APIError(Case::invalidURL, 0, {}); }
    static APIError noData() { return APIError(Case::noData, 0, {}); }

    Case kind() const { return m_case; }
    int status() const { return m_status; }
    // The payload text: the server's message or the wrapped error's description.
    const QString& text() const { return m_text; }

    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    APIError(Case c, int status, QString text);

    Case m_case;
    int m_status;
    QString m_text;
    std::string m_what;
};

// A failure of the transport (no connection, time-out, cancellation, TLS),
// passed to callers as it comes.
class TransportError : public std::runtime_error {
public:
    TransportError(QNetworkReply::NetworkError code, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_code(code)
        , m_description(description)
    { }

    QNetworkReply::NetworkError code() const { return m_code; }
    const QString& description() const { return m_description; }

private:
    QNetworkReply::NetworkError m_code;
    QString m_description;
};

// The end of a request that its scope cancelled (Cancellation.h): nobody
// waits for the answer any more, so it is neither shown nor logged.
class RequestCancelled : public TransportError {
public:
    RequestCancelled()
        : TransportError(QNetworkReply::OperationCanceledError, QStringLiteral("Request cancelled"))
    { }
};

// A header value built from outside data held a control character.
class InvalidHeaderError : public std::invalid_argument {
public:
    explicit InvalidHeaderError(const QString& name)
        : std::invalid_argument(("Invalid value for header " + name).toStdString())
    { }
};

// The user-facing description of any error a request can throw.
QString describeError(const std::exception_ptr& error);
