/*
 * Exercises the version check end to end: each row points a VersionData at a route on a local
 * server, starts the check, and compares what gets published, or sees that the check gives up.
 * LocalHttpsServer answers each path with one canned response. BusyInterfaceServer runs such a
 * server on its own thread and stalls this thread. ConnectProxy tunnels CONNECT requests for one
 * fake host. The file's address reaches the code under test through an installed translator, and
 * desktop opens go to a recorder. initTestCase builds the shared state and routes once, and each
 * row sets the translator's address before checkStart. The parser is also driven directly with
 * crafted, truncated and randomly mutated files.
 */
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <memory>

#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"
#include "support/IsolatedSettings.h"
#include "versioncheck/VersionCheckHandler.h"
#include "versioncheck/VersionData.h"

using namespace kavrotether;

namespace {

// Supplies the version file's address the way an installed language would.
class UrlTranslator : public QTranslator
{
public:
    // Returned for the "URL" source; each test sets it before starting a check.
    QString url;
    // Reports itself non-empty so that it is not taken for a translator with nothing loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Any other lookup gets a null string, which leaves it to the other translators or the
        // source text.
        return qstrcmp(context, "kavrotether::XmlDownloadManager") == 0 && qstrcmp(source, "URL") == 0 ? url
                                                                                                       : QString();
    }
};

// A minimal HTTPS server on 127.0.0.1 (plain HTTP without a key pair):
// each path answers with a fixed status, extra header lines and body, then
// closes the connection; a silent path never answers, a trickled one sends
// a byte per tick, an endless one header lines without end. An interim
// answer goes before the answer. An unsized body of that many bytes goes
// without a length, only as fast as the client takes it: what the server
// got to send before the client went shows whether the client cut it.
class LocalHttpsServer : public QObject
{
public:
    // One canned response; a default-constructed Route answers 200 with an empty body.
    struct Route
    {
        int status = 200;
        QByteArray headers;
        QByteArray body;
        // Reads the request and never writes or closes.
        bool silent = false;
        // Sends the full answer one byte per 20 ms tick and then leaves the connection open.
        bool trickled = false;
        // Sends a status line and then a 4000-byte header line every millisecond, never the blank
        // line that ends the headers.
        bool endless = false;
        // Raw bytes written ahead of the status line, such as a 100 Continue block.
        QByteArray interim{};
        // Size in bytes of a body sent with no Content-Length, ended only by closing; zero turns
        // this off.
        qint64 unsized = 0;
    };
    // Keyed by the exact request path with its leading slash; any other path gets 404 "not here".
    QHash<QByteArray, Route> routes;
    // Counts completed request headers, so a row can see whether a request reached the server at
    // all.
    int requests = 0;
    // Read by the check while a server on a thread of its own sends.
    std::atomic<qint64> unsizedSent{0};
    // Called on the server's thread before the first byte of an unsized body.
    std::function<void(qint64 total)> unsizedBegins;

    // An empty name gives plain TCP; otherwise the pair's cert and key files from the test data
    // make it TLS, and client certificates are not asked for. It listens on an ephemeral port, and
    // isListening tells whether that worked.
    explicit LocalHttpsServer(const QString &pairName = QString())
    {
        if (pairName.isEmpty()) {
            m_server = std::make_unique<QTcpServer>();
        } else {
            auto server = std::make_unique<QSslServer>();
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(QSslCertificate(readFile(pairName + "-cert.pem")));
            tls.setPrivateKey(QSslKey(readFile(pairName + "-key.pem"), QSsl::Rsa));
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(tls);
            m_server = std::move(server);
        }
        // Drains every queued connection on each signal, since one signal may stand for several.
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        m_server->listen(QHostAddress::LocalHost, 0);
    }
    bool isListening() const { return m_server->isListening(); }
    QString url(const QString &scheme, const QByteArray &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server->serverPort()).arg(QString(path));
    }
    static QByteArray readFile(const QString &name)
    {
        QFile file(QStringLiteral(VERSIONCHECK_TESTDATA "/test-only-%1").arg(name));
        // A file that can't be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void serve(QTcpSocket *socket)
    {
        // The socket deletes itself once the connection closes from either side.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Headers may arrive over several reads, so bytes pile up per socket until a blank
            // line appears; request bodies are never read.
            m_pending[socket] += socket->readAll();
            const QByteArray request = m_pending[socket];
            if (!request.contains("\r\n\r\n"))
                return;
            m_pending.remove(socket);
            ++requests;
            // The second word of the request line: "GET /newer.xml HTTP/1.1" gives "/newer.xml".
            const QByteArray path = request.split(' ').value(1);
            const Route route = routes.value(path, Route{404, {}, "not here"});
            // Always announces Connection: close and the body's length, with any interim block in
            // front of the status line.
            const QByteArray answer = route.interim + "HTTP/1.1 " + QByteArray::number(route.status)
                                      + " X\r\nConnection: close\r\n" + route.headers + "Content-Length: "
                                      + QByteArray::number(route.body.size()) + "\r\n\r\n" + route.body;
            // Only a status line and no length go out, so the body ends only when the server
            // closes.
            if (route.unsized > 0) {
                // Reset per request, so the count reflects this response alone.
                unsizedSent = 0;
                // Called before any body byte is queued, so whatever it posts comes ahead of the
                // body.
                if (unsizedBegins)
                    unsizedBegins(route.unsized);
                socket->write("HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
                // A TLS socket counts its encrypted bytes apart.
                auto *tls = qobject_cast<QSslSocket *>(socket);
                // Tops up the pending writes to just under four 64 KiB pieces, counting plain and
                // encrypted bytes. With nothing pending, four pieces go out (0, 64, 128, 192 KiB
                // pending before each) and then one more as each drains, so unizedSent follows
                // what the client actually reads.
                const auto more = [this, socket, tls, total = route.unsized] {
                    constexpr qint64 kPiece = 64 * 1024;
                    while (socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) < 4 * kPiece
                           && unsizedSent < total) {
                        // The last piece carries only the remainder.
                        const qint64 piece = qMin(kPiece, total - unsizedSent);
                        socket->write(QByteArray(int(piece), ' '));
                        unsizedSent += piece;
                    }
                    // Closes after the final piece is queued; disconnectFromHost lets queued bytes
                    // go first.
                    if (unsizedSent == total)
                        socket->disconnectFromHost();
                };
                // Each drain of the plain buffer triggers a top-up.
                connect(socket, &QTcpSocket::bytesWritten, socket, more);
                // A TLS socket also drains its encrypted buffer separately, which has its own
                // signal.
                if (tls)
                    connect(tls, &QSslSocket::encryptedBytesWritten, socket, more);
                // The first call starts the flow; later calls come from the signals.
                more();
            } else if (route.trickled || route.endless) {
                // Parented to the socket, so the timer goes when the socket is deleted.
                auto *tick = new QTimer(socket);
                // Each timer keeps its own copy of the answer and its own count of what it has
                // sent.
                connect(tick, &QTimer::timeout, socket, [socket, answer, route, sent = 0]() mutable {
                    if (route.endless)
                        socket->write(sent++ ? "X-Padding: " + QByteArray(4000, 'p') + "\r\n" : "HTTP/1.1 200 X\r\n");
                    else if (sent < answer.size())
                        socket->write(answer.mid(sent++, 1));
                });
                // 1 ms ticks for endless headers, 20 ms for a trickle.
                tick->start(route.endless ? 1 : 20);
            } else if (!route.silent) {
                socket->write(answer);
                socket->disconnectFromHost();
            }
        });
    }
    std::unique_ptr<QTcpServer> m_server;
    // Partial request headers per socket, dropped once the blank line arrives.
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// Serves the trusted routes from a thread of its own and, as an unsized body
// begins, keeps the interface thread busy, taking no events, until the server
// can send no more: all of the body, or all that the client takes in without
// that thread.
class BusyInterfaceServer : public QThread
{
public:
    // Stops the event loop and waits, so the server on run's stack is gone before this object is.
    ~BusyInterfaceServer() override
    {
        quit();
        wait();
    }
    // Copies the routes, starts the thread and blocks until run publishes its server; returns null
    // if it could not listen. The pointer holds until this object is destroyed.
    LocalHttpsServer *serve(const QHash<QByteArray, LocalHttpsServer::Route> &routes)
    {
        m_routes = routes;
        start();
        m_ready.acquire();
        return m_server;
    }

private:
    void run() override
    {
        // Created on this thread, so the server and its sockets handle their events here and not
        // on the interface thread.
        LocalHttpsServer server("trusted");
        server.routes = m_routes;
        // Posted before the body's first byte, the block comes before any of
        // the body in the interface thread's queue.
        server.unsizedBegins = [&server](qint64 total) {
            // A queued call on qApp posts the blocking lambda to the interface thread's queue.
            QMetaObject::invokeMethod(
                qApp,
                [&server, total] {
                    // Until all is sent or a second passes without a byte more.
                    qint64 seen = 0;
                    // Polls every 100 ms and stops once all is sent or ten polls in a row see no
                    // progress, about a second with the client no longer reading.
                    for (int still = 0; still < 10 && seen < total;) {
                        QThread::msleep(100);
                        // Atomic read of the count the server thread is updating.
                        const qint64 sent = server.unsizedSent;
                        still = sent == seen ? still + 1 : 0;
                        seen = sent;
                    }
                },
                Qt::QueuedConnection);
        };
        // Null when listening failed; releasing the semaphore hands the pointer to serve.
        m_server = server.isListening() ? &server : nullptr;
        m_ready.release();
        // Runs until the destructor calls quit.
        exec();
    }
    QHash<QByteArray, LocalHttpsServer::Route> m_routes;
    LocalHttpsServer *m_server = nullptr;
    QSemaphore m_ready;
};

// A host name no resolver knows: only the proxy below reaches it.
constexpr char kProxiedHost[] = "versions.kavro.invalid";

// An HTTPS proxy (CONNECT) on 127.0.0.1 that takes kProxiedHost for
// 127.0.0.1 and closes on any other host.
class ConnectProxy : public QTcpServer
{
public:
    // Each client gets a target socket owned by it, so both go when the client is deleted.
    ConnectProxy()
    {
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *client = nextPendingConnection()) {
                auto *target = new QTcpSocket(client);
                // Once the target connects, this reply tells the client the tunnel is open; from
                // then on bytes are relayed both ways.
                connect(target, &QTcpSocket::connected, client, [client] { client->write("HTTP/1.1 200 OK\r\n\r\n"); });
                connect(target, &QTcpSocket::readyRead, client, [client, target] { client->write(target->readAll()); });
                // When the server side closes, the client side closes too.
                connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                connect(client, &QTcpSocket::readyRead, client, [client, target] {
                    // Once a target is connecting or connected, client bytes are forwarded as they
                    // come.
                    if (target->state() != QAbstractSocket::UnconnectedState)
                        return void(target->write(client->readAll()));
                    // Peeks so the CONNECT header stays buffered until its blank line has arrived.
                    if (!client->peek(4096).contains("\r\n\r\n"))
                        return;
                    const QList<QByteArray> words = client->readAll().split(' ');
                    const QList<QByteArray> authority = words.value(1).split(':');
                    if (words.value(0) == "CONNECT" && authority.value(0) == kProxiedHost)
                        target->connectToHost(QHostAddress::LocalHost, authority.value(1).toUShort());
                    else
                        client->disconnectFromHost();
                });
            }
        });
        // Ephemeral port, read through serverPort by the test.
        listen(QHostAddress::LocalHost, 0);
    }
};

// Entries go in raw, so a row can slip stray elements in before the first model.
QByteArray versionFile(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update>\n<productName>KAVRO Rozado</productName>\n" + entries
           + "</update>\n";
}

QByteArray entry(const QByteArray &version, const QByteArray &importance = "H")
{
    const QList<QByteArray> n = version.split('.');
    return "<model name=\"R-" + version + "\">\n<major>" + n.value(0) + "</major>\n<minor>" + n.value(1)
           + "</minor>\n<build>" + n.value(2) + "</build>\n<revision>" + n.value(3) + "</revision>\n<importance>"
           + importance + "</importance>\n<notice>Notice " + version + "</notice>\n<address>https://kavro.example/"
           + version + "</address>\n</model>\n";
}

// Records what the desktop would have been asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Named "open" because the URL handlers below are registered by that slot name.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class tst_VersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkAgainstServer_data();
    void checkAgainstServer();
    void checkSwitchedOff();
    void plainHttpRefused();
    void checkGivesUp_data();
    void checkGivesUp();
    void fileContents_data();
    void fileContents();
    void openUrl_data();
    void openUrl();
    void truncatedFiles();
    void mutatedFiles();

private:
    test::IsolatedSettings m_isolated;
    QTemporaryDir m_temp;
    // Registered globally in initTestCase, so each VersionData reads the check switch from it.
    std::unique_ptr<ApplicationSettings> m_settings;
    // Created once and shared by all rows; the trusted certificate is added to the default trust,
    // the untrusted one is not.
    std::unique_ptr<LocalHttpsServer> m_trusted;
    std::unique_ptr<LocalHttpsServer> m_untrusted;
    UrlTranslator m_translator;
    UrlRecorder m_recorder;
};

void tst_VersionCheck::initTestCase()
{
    // The temporary folder is this test's own, so it can be seen to stay
    // empty.
    QVERIFY(m_temp.isValid());
    // QStandardPaths' temporary location follows TMPDIR here, and the comparison confirms it took
    // effect.
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::TempLocation), m_temp.path());
    // Nothing may leave this machine, not even through its proxy: the
    // proxied row names the test's own.
    for (const char *name :
         {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"})
        qunsetenv(name);
    // Trusting only the trusted pair's certificate makes m_untrusted fail verification.
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(QSslCertificate::fromData(LocalHttpsServer::readFile("trusted-cert.pem")));
    QSslConfiguration::setDefaultConfiguration(trust);

    m_settings = std::make_unique<ApplicationSettings>();
    ApplicationData::setApplicationSettings(m_settings.get());
    m_trusted = std::make_unique<LocalHttpsServer>("trusted");
    m_untrusted = std::make_unique<LocalHttpsServer>("untrusted");
    QVERIFY(m_trusted->isListening() && m_untrusted->isListening());
    // From here on the code under test gets its file address from m_translator.url.
    QCoreApplication::installTranslator(&m_translator);
    // Opens for these schemes reach the recorder instead of the desktop.
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");

    auto &routes = m_trusted->routes;
    routes["/newer.xml"] = {200, {}, versionFile(entry("2.13.0.0") + entry("2.12.0.1"))};
    routes["/newest.xml"] = {200, {}, versionFile(entry("2.12.0.6") + entry("3.0.0.0", "m") + entry("2.12.0.7"))};
    routes["/next.xml"] = {200, {}, versionFile(entry("2.12.0.6", "L"))};
    routes["/equal.xml"] = {200, {}, versionFile(entry("2.12.0.5"))};
    routes["/older.xml"] = {200, {}, versionFile(entry("2.11.9.9") + entry("1.0.0.0"))};
    // A broken closing tag makes the document malformed.
    routes["/malformed.xml"] = {200, {}, versionFile(entry("2.13.0.0")).replace("</model>", "</mode>")};
    // A file of exactly the limit is read; one byte more is refused.
    QByteArray atLimit = versionFile(entry("2.13.0.0"));
    // Spaces before the closing tag pad it to exactly kMaxFileSize: a 600-byte file gets
    // kMaxFileSize - 600 spaces.
    atLimit.insert(atLimit.indexOf("</update>"), QByteArray(XmlDownloadManager::kMaxFileSize - atLimit.size(), ' '));
    routes["/limit.xml"] = {200, {}, atLimit};
    // insert changes atLimit in place after the limit route took its copy, giving one byte over.
    routes["/oversized.xml"] = {200, {}, atLimit.insert(atLimit.indexOf("</update>"), ' ')};
    // A relative Location resolved against the same trusted server.
    routes["/moved.xml"] = {301, "Location: /newer.xml\r\n", {}};
    routes["/loop.xml"] = {301, "Location: /loop.xml\r\n", {}};
    // The same server and path but an http scheme, so only the scheme change can cause a refusal.
    routes["/insecure.xml"] = {301, "Location: " + m_trusted->url("http", "/newer.xml").toUtf8() + "\r\n", {}};
    m_untrusted->routes["/newer.xml"] = routes["/newer.xml"];
    routes["/proxied/newer.xml"] = routes["/newer.xml"];
    routes["/continued.xml"] = routes["/newer.xml"];
    // A 100 Continue block goes out ahead of the real answer.
    routes["/continued.xml"].interim = "HTTP/1.1 100 Continue\r\n\r\n";
    const QByteArray file = routes["/newer.xml"].body;
    // Two chunks: 0x10 = 16 bytes with a ";x=y" extension, then the rest with its size in hex (684
    // bytes would be "2ac"), then the zero chunk.
    routes["/chunked.xml"] = {200, "Transfer-Encoding: chunked\r\n",
                              "10;x=y\r\n" + file.left(16) + "\r\n" + QByteArray::number(file.size() - 16, 16) + "\r\n"
                                  + file.mid(16) + "\r\n0\r\n\r\n"};
    // Positional fields: status, headers, body, silent.
    routes["/silent.xml"] = {200, {}, {}, true};
    routes["/trickled.xml"] = {200, {}, routes["/newer.xml"].body, false, true};
    // operator[] default-constructs these routes, so only the flag set here differs.
    routes["/endless.xml"].endless = true;
    // 64 times the limit, so how early the reader stopped shows in unsizedSent.
    routes["/unsized.xml"].unsized = 64 * XmlDownloadManager::kMaxFileSize;
    // The same route under /busy/, served by BusyInterfaceServer from a copy of these routes.
    routes["/busy/unsized.xml"] = routes["/unsized.xml"];
}

void tst_VersionCheck::cleanupTestCase()
{
    // Undoes initTestCase's global registrations.
    QCoreApplication::removeTranslator(&m_translator);
    ApplicationData::setApplicationSettings(nullptr);
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void tst_VersionCheck::checkAgainstServer_data()
{
    QTest::addColumn<bool>("untrusted");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("published"); // empty: nothing newer published
    QTest::addColumn<int>("importance");

    QTest::newRow("newer first") << false << QByteArray("/newer.xml") << "2.13.0.0"
                                 << int(VersionData::VersionImportance_High);
    QTest::newRow("newest of three") << false << QByteArray("/newest.xml") << "3.0.0.0"
                                     << int(VersionData::VersionImportance_Middle);
    QTest::newRow("one revision newer") << false << QByteArray("/next.xml") << "2.12.0.6"
                                        << int(VersionData::VersionImportance_Low);
    QTest::newRow("equal") << false << QByteArray("/equal.xml") << QString() << 0;
    QTest::newRow("older") << false << QByteArray("/older.xml") << QString() << 0;
    QTest::newRow("404") << false << QByteArray("/missing.xml") << QString() << 0;
    QTest::newRow("malformed") << false << QByteArray("/malformed.xml") << QString() << 0;
    QTest::newRow("at the size limit") << false << QByteArray("/limit.xml") << "2.13.0.0"
                                       << int(VersionData::VersionImportance_High);
    QTest::newRow("oversized") << false << QByteArray("/oversized.xml") << QString() << 0;
    QTest::newRow("large file without a length") << false << QByteArray("/unsized.xml") << QString() << 0;
    QTest::newRow("large file without a length, the interface busy")
        << false << QByteArray("/busy/unsized.xml") << QString() << 0;
    QTest::newRow("chunked") << false << QByteArray("/chunked.xml") << "2.13.0.0"
                             << int(VersionData::VersionImportance_High);
    QTest::newRow("https redirect followed")
        << false << QByteArray("/moved.xml") << "2.13.0.0" << int(VersionData::VersionImportance_High);
    QTest::newRow("redirect to http") << false << QByteArray("/insecure.xml") << QString() << 0;
    QTest::newRow("redirect loop") << false << QByteArray("/loop.xml") << QString() << 0;
    QTest::newRow("100 Continue first") << false << QByteArray("/continued.xml") << "2.13.0.0"
                                        << int(VersionData::VersionImportance_High);
    QTest::newRow("through the https_proxy")
        << false << QByteArray("/proxied/newer.xml") << "2.13.0.0" << int(VersionData::VersionImportance_High);
    QTest::newRow("untrusted certificate") << true << QByteArray("/newer.xml") << QString() << 0;
}

void tst_VersionCheck::checkAgainstServer()
{
    QFETCH(bool, untrusted);
    QFETCH(QByteArray, path);
    QFETCH(QString, published);
    QFETCH(int, importance);

    m_settings->setVersionCheckType(ApplicationSettings::VerChkType_On);
    // BusyInterfaceServer is declared before data, so its server outlives the VersionData and any
    // reply still open.
    LocalHttpsServer *server = (untrusted ? m_untrusted : m_trusted).get();
    // A path under /busy/ is served while this thread, the interface's, is
    // busy.
    BusyInterfaceServer apart;
    if (path.startsWith("/busy/"))
        QVERIFY((server = apart.serve(m_trusted->routes)));
    m_translator.url = server->url("https", path);
    // A path under /proxied/ is asked for at a host only the proxy knows,
    // named by https_proxy alone, as on a studio's network.
    ConnectProxy proxy;
    // Unsets the variable on every exit, including an early return from a failed check.
    const auto noProxy = qScopeGuard([] { qunsetenv("https_proxy"); });
    if (path.startsWith("/proxied/")) {
        qputenv("https_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.serverPort()));
        // The port stays, so the proxy's tunnel lands on the trusted server.
        m_translator.url.replace(QLatin1String("127.0.0.1"), QLatin1String(kProxiedHost));
    }
    const QString currentDir = QDir::currentPath();

    VersionData data;
    QSignalSpy completed(&data, &VersionData::update_xmlFileReadCompletedChanged);
    QSignalSpy upCheck(&data, &VersionData::update_versionUpCheckChanged);
    qint64 sentAtTheEnd = -1;
    // Takes the count at the moment of completion, before later events let more bytes go out.
    connect(&data, &VersionData::update_xmlFileReadCompletedChanged, this, [&] { sentAtTheEnd = server->unsizedSent; });
    data.checkStart();
    QVERIFY(completed.wait(20000));
    // Completion is signalled exactly once per check.
    QCOMPARE(completed.count(), 1);
    QVERIFY(data.update_xmlFileReadCompleted());

    QCOMPARE(data.update_versionUpCheck(), !published.isEmpty());
    // The update flag's signal fires once when something newer is found and not at all otherwise.
    QCOMPARE(upCheck.count(), published.isEmpty() ? 0 : 1);
    if (!published.isEmpty()) {
        const QString shown = QStringLiteral("%1.%2.%3.%4")
                                  .arg(data.update_majorVersion())
                                  .arg(data.update_minorVersion())
                                  .arg(data.update_buildVersion())
                                  .arg(data.update_revision());
        QCOMPARE(shown, published);
        QCOMPARE(data.update_modelName(), "R-" + published);
        QCOMPARE(data.update_notice(), "Notice " + published);
        QCOMPARE(data.update_address(), "https://kavro.example/" + published);
        QCOMPARE(int(data.update_importance()), importance);
        QCOMPARE(data.update_applicationName(), QStringLiteral("KAVRO Rozado"));
        // The running application's own name and version.
        QCOMPARE(data.now_appName(), QStringLiteral("KAVRO Rozado 2.12"));
        QCOMPARE(data.now_version(), QStringLiteral("2.12"));
    }
    // A file too large is cut while it arrives, not once it is all there;
    // while the interface was busy, the network thread took in no more than
    // the reply's read buffer holds (the sockets' buffers aside).
    if (const qint64 unsized = m_trusted->routes.value(path).unsized)
        QVERIFY2(sentAtTheEnd < unsized / 2, qPrintable(QString::number(sentAtTheEnd)));
    // The file lives only in memory, the working folder stays, and every
    // reply is released.
    QCOMPARE(QDir::currentPath(), currentDir);
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).isEmpty());
    // A reply may be released only after completion, so this polls until the fetcher is idle.
    QTRY_VERIFY(!data.downloader()->isFetching());
}

void tst_VersionCheck::checkSwitchedOff()
{
    m_settings->setVersionCheckType(ApplicationSettings::VerChkType_Off);
    m_translator.url = m_trusted->url("https", "/newer.xml");
    const int requestsBefore = m_trusted->requests;

    VersionData data;
    QSignalSpy completed(&data, &VersionData::update_xmlFileReadCompletedChanged);
    QSignalSpy upCheck(&data, &VersionData::update_versionUpCheckChanged);
    data.checkStart();
    // Switched off, the check completes at once without emitting completion, and reports no update
    // exactly once.
    QVERIFY(data.update_xmlFileReadCompleted());
    QCOMPARE(completed.count(), 0);
    QCOMPARE(upCheck.count(), 1);
    QCOMPARE(upCheck.at(0).at(0).toBool(), false);
    // Gives any stray request time to arrive before counting.
    QTest::qWait(200);
    QCOMPARE(m_trusted->requests, requestsBefore);
    // Restores the setting for later tests.
    m_settings->setVersionCheckType(ApplicationSettings::VerChkType_On);
}

void tst_VersionCheck::plainHttpRefused()
{
    LocalHttpsServer plain;
    QVERIFY(plain.isListening());
    plain.routes["/newer.xml"] = m_trusted->routes["/newer.xml"];
    m_settings->setVersionCheckType(ApplicationSettings::VerChkType_On);
    m_translator.url = plain.url("http", "/newer.xml");

    VersionData data;
    QSignalSpy completed(&data, &VersionData::update_xmlFileReadCompletedChanged);
    data.checkStart();
    QVERIFY(completed.wait(20000));
    QVERIFY(!data.update_versionUpCheck());
    // The http scheme is refused before any connection, so the server sees no request.
    QCOMPARE(plain.requests, 0);
}

void tst_VersionCheck::checkGivesUp_data()
{
    QTest::addColumn<bool>("plain"); // a server that never starts TLS
    QTest::addColumn<QByteArray>("path");

    // https to a plain server: nothing ever answers the TLS handshake.
    QTest::newRow("no TLS answer") << true << QByteArray("/newer.xml");
    QTest::newRow("no HTTP answer") << false << QByteArray("/silent.xml");
    QTest::newRow("a byte at a time") << false << QByteArray("/trickled.xml");
    QTest::newRow("headers without end") << false << QByteArray("/endless.xml");
}

void tst_VersionCheck::checkGivesUp()
{
    QFETCH(bool, plain);
    QFETCH(QByteArray, path);

    LocalHttpsServer silent;
    QVERIFY(silent.isListening());
    m_settings->setVersionCheckType(ApplicationSettings::VerChkType_On);
    m_translator.url = (plain ? &silent : m_trusted.get())->url("https", path);

    VersionData data;
    // A short limit so each stall ends well within the 20 s wait.
    data.downloader()->setTimeLimit(300);
    QSignalSpy completed(&data, &VersionData::update_xmlFileReadCompletedChanged);
    data.checkStart();
    QVERIFY(completed.wait(20000));
    QVERIFY(!data.update_versionUpCheck());
    // Giving up must also release the reply.
    QTRY_VERIFY(!data.downloader()->isFetching());
}

void tst_VersionCheck::fileContents_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("published");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("importance");

    // Lower-case "m" still maps to Middle.
    QTest::newRow("importance in lower case")
        << versionFile(entry("2.13.0.0", "m")) << true << 13 << int(VersionData::VersionImportance_Middle);
    QTest::newRow("unknown importance keeps the stored text")
        << versionFile(entry("2.13.0.0", "urgent")) << true << 13 << int(VersionData::VersionImportance_Undef);
    // A minor that isn't a number reads as 0, yet the entry still counts as newer.
    QTest::newRow("minor not a number") << versionFile(entry("3.x.0.0")) << true << 0
                                        << int(VersionData::VersionImportance_High);
    QTest::newRow("fields before the first model are dropped")
        << versionFile("<major>9</major><minor>9</minor>" + entry("2.12.0.4")) << false << 0
        << int(VersionData::VersionImportance_Undef);
    QTest::newRow("empty file") << QByteArray() << false << 0 << int(VersionData::VersionImportance_Undef);
}

void tst_VersionCheck::fileContents()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, published);
    QFETCH(int, minor);
    QFETCH(int, importance);

    VersionData data;
    QSignalSpy importanceSpy(&data, &VersionData::update_importanceChanged);
    // Parses directly, with no network involved.
    VersionCheckHandler::parse(file, &data);
    QCOMPARE(data.publishNewestEntry(), published);
    QCOMPARE(data.update_minorVersion(), minor);
    QCOMPARE(int(data.update_importance()), importance);
    if (published)
        QCOMPARE(importanceSpy.at(0).at(0).toInt(), importance);
    // Writing an unknown importance keeps the stored letter.
    data.SetVersionImportance(VersionData::VersionImportance_Undef);
    // The getter still returns the row's value, as Undef writes leave the stored letter unchanged.
    QCOMPARE(int(data.GetVersionImportance()), importance);
}

void tst_VersionCheck::openUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://kavro.example/update" << true;
    // The scheme check ignores case.
    QTest::newRow("http") << "HTTP://kavro.example/update" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no scheme") << "/usr/bin/xterm" << false;
    QTest::newRow("option") << "-a Terminal" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_VersionCheck::openUrl()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    m_recorder.opened.clear();
    VersionData data;
    data.setUpdate_address(address);
    QCOMPARE(data.openURL(), opened);
    // Exactly one handler call on success and none on refusal.
    QCOMPARE(m_recorder.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_recorder.opened.first(), QUrl(address));
}

void tst_VersionCheck::truncatedFiles()
{
    const QByteArray file = versionFile(entry("2.13.0.0") + entry("2.14.0.0"));
    // Trimmed, so the trailing newline after the closing tag is not needed to be well-formed.
    const int complete = file.trimmed().size();
    // Every prefix from empty to whole: only prefixes that reach the closing tag may parse as
    // well-formed.
    for (int length = 0; length <= file.size(); ++length) {
        VersionData data;
        const bool wellFormed = VersionCheckHandler::parse(file.left(length), &data);
        QVERIFY2(wellFormed == (length >= complete), qPrintable(QString::number(length)));
        // No prefix may yield more models than the two in the file.
        QVERIFY(data.GetModelData().size() <= 2);
        // Publishing must cope with whatever a prefix left behind.
        data.publishNewestEntry();
    }
}

void tst_VersionCheck::mutatedFiles()
{
    const QByteArray file = versionFile(entry("2.13.0.0") + entry("2.14.0.0", "M"));
    // A fixed seed makes every run see the same mutants.
    QRandomGenerator random(0x5eed);
    for (int round = 0; round < 3000; ++round) {
        QByteArray mutant = file;
        // One to eight edits per round.
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i) {
            const int at = random.bounded(int(mutant.size()));
            switch (random.bounded(3)) {
            case 0:
                // Overwrite one byte with any value.
                mutant[at] = char(random.bounded(256));
                break;
            case 1:
                // Delete 1 to 16 bytes.
                mutant.remove(at, 1 + random.bounded(16));
                break;
            default:
                // Copy up to 31 bytes from elsewhere in the file into this spot.
                mutant.insert(at, mutant.mid(random.bounded(int(mutant.size())), random.bounded(32)));
                break;
            }
        }
        VersionData data;
        VersionCheckHandler::parse(mutant, &data);
        // Each entry has "model" in both its tags, so more models than occurrences of the word
        // would mean parts were invented.
        QVERIFY(data.GetModelData().size() <= mutant.count("model"));
        // Whenever something is published, a newer entry must actually be found among the models.
        if (data.publishNewestEntry())
            QVERIFY(VersionData::newestNewerEntry(data.GetModelData()) >= 0);
    }
}

// Creates the application object and runs the slots in their declared order, with initTestCase
// first.
QTEST_MAIN(tst_VersionCheck)
#include "tst_versioncheck.moc"
