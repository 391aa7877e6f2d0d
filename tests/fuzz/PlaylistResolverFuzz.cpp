// Fuzz target: the playlist resolver, with every fetch it makes answered from
// the fuzzer's bytes, so that nested references, entries naming playlists and
// loops through them come from the input too. No socket is opened.
//
// The input is a series of documents, one line "----" between two; the n-th
// fetch is answered with the n-th document, and a fetch past the last fails.
// A document's first line may say how it is answered:
//   !error        the fetch fails
//   !large        the body is larger than any playlist
//   !from URL     the body comes from URL, after a redirection
// The rest (or all of it) is the body.
//
// Every input must end: resolved() exactly once, with no fetch left unanswered.
#include "playback/PlaylistResolver.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Answer {
    QByteArray body;
    QUrl from;  // empty: the address asked for
    bool fails = false;
    bool large = false;
};

QList<Answer> answersIn(const QByteArray& input)
{
    QList<Answer> answers;
    static const QByteArray separator("\n----\n");
    qsizetype start = 0;
    while (true) {
        const qsizetype end = input.indexOf(separator, start);
        QByteArray document = input.mid(start, end < 0 ? -1 : end - start);
        Answer answer;
        const qsizetype lineEnd = document.indexOf('\n');
        const QByteArray first = document.left(lineEnd < 0 ? document.size() : lineEnd);
        const auto dropFirstLine = [&] { document = lineEnd < 0 ? QByteArray() : document.mid(lineEnd + 1); };
        if (first == "!error") {
            answer.fails = true;
            dropFirstLine();
        } else if (first == "!large") {
            answer.large = true;
            dropFirstLine();
        } else if (first.startsWith("!from ")) {
            answer.from = QUrl(QString::fromUtf8(first.mid(6)));
            dropFirstLine();
        }
        answer.body = document;
        answers << answer;
        if (end < 0)
            break;
        start = end + separator.size();
    }
    return answers;
}

// A reply that gives its answer on the next turn of the event loop, as a
// network reply does.
class AnsweredReply : public QNetworkReply {
public:
    AnsweredReply(const QNetworkRequest& request, const Answer& answer, QObject* parent)
        : QNetworkReply(parent)
        , m_answer(answer)
    {
        setRequest(request);
        setUrl(answer.from.isEmpty() ? request.url() : answer.from);
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, &AnsweredReply::answer);
    }

    void abort() override
    {
        if (isFinished())
            return;
        m_answer.body.clear();
        m_answer.large = false;
        fail(OperationCanceledError);
    }

    qint64 bytesAvailable() const override
    {
        // A large body claims more than it holds: only its size is looked at.
        return (m_answer.large ? qint64(2) << 20 : 0) + m_answer.body.size() - m_read + QNetworkReply::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_answer.body.size()) - m_read);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_answer.body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    void answer()
    {
        if (isFinished())
            return;
        if (m_answer.fails) {
            fail(ContentNotFoundError);
            return;
        }
        if (!m_answer.body.isEmpty() || m_answer.large)
            emit readyRead();
        if (isFinished())  // aborted while reading
            return;
        setFinished(true);
        emit finished();
    }

    void fail(NetworkError code)
    {
        setError(code, QStringLiteral("no answer"));
        setFinished(true);
        emit errorOccurred(code);
        emit finished();
    }

    Answer m_answer;
    qint64 m_read = 0;
};

// Answers each fetch with the next of the input's documents.
class AnsweringNetwork : public QNetworkAccessManager {
public:
    void setAnswers(const QList<Answer>& answers)
    {
        m_answers = answers;
        m_next = 0;
    }
    int unanswered() const
    {
        int n = 0;
        for (const QNetworkReply* reply : findChildren<QNetworkReply*>())
            n += reply->isFinished() ? 0 : 1;
        return n;
    }

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        Answer answer;
        answer.fails = true;
        if (m_next < m_answers.size())
            answer = m_answers[m_next++];
        return new AnsweredReply(request, answer, this);
    }

private:
    QList<Answer> m_answers;
    qsizetype m_next = 0;
};

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "resolver fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_resolver";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static AnsweringNetwork network;

    network.setAnswers(answersIn(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    int resolvedCount = 0;
    {
        PlaylistResolver resolver(&network);
        QObject::connect(&resolver, &PlaylistResolver::resolved, [&] { ++resolvedCount; });
        resolver.resolve(QStringLiteral("http://live.example/path/list.asx"));
        // Each turn answers the fetch that is waiting; the resolver either asks
        // for another or is done. A turn with nothing waiting and no result is a
        // resolver that stopped without saying so.
        while (resolvedCount == 0) {
            if (network.unanswered() == 0)
                fault("no fetch waiting and no result");
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        if (resolvedCount != 1)
            fault("resolved() more than once");
        if (network.unanswered() != 0)
            fault("a fetch left waiting after the result");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(network.findChildren<QNetworkReply*>());
    return 0;
}
