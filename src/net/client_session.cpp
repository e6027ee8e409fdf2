/*
 * Keeps one connection to the game server and steps its status from Update. The socket callbacks
 * only queue messages under a lock, and Update hands them to the registered handlers before it
 * looks at the heartbeat and the status. A request that expects a reply is remembered until that
 * reply comes, so it can be sent again over a new connection. Init has to run before the first
 * connect, because it ties the callbacks and the session's own handlers together.
 */
#include "net/client_session.h"

#include <google/protobuf/message_lite.h>

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "net/web_request.h"

namespace foothill::tolm {
namespace {

// The `timeout` field has two meanings: during connecting and loading it is a deadline, and for a
// pending request it is the time of sending. The first two values are therefore added to the
// clock, and kReplySeconds is compared with the time passed.
constexpr float kConnectSeconds = 15;
constexpr float kLoadingSeconds = 10;
constexpr float kReplySeconds = 15;
constexpr std::size_t kSendStreamCapacity = 32;

}  // namespace

const char* StatusName(ESessionStatus status) {
    switch (status) {
        case ESS_None:
            return "ESS_None";
        case ESS_Connect:
            return "ESS_Connect";
        case ESS_Connecting:
            return "ESS_Connecting";
        case ESS_Loading:
            return "ESS_Loading";
        case ESS_Gaming:
            return "ESS_Gaming";
    }
    return "?";
}

ClientSession::ClientSession() {
    sendStream.reserve(kSendStreamCapacity);
}
ClientSession::~ClientSession() = default;

// To be called once, since Register does not look for duplicates and a second call would make each
// of these handlers run twice.
void ClientSession::Init() {
    tcpClient.OnConnectEvent = Callback<std::int32_t>::Of(*this, &ClientSession::OnConnect);
    tcpClient.OnDataRecevieEvent =
        Callback<std::uint16_t, const char*, std::int32_t, std::int32_t>::Of(*this, &ClientSession::OnDataRecevie);
    tcpClient.OnDisconnectEvent = Callback<>::Of(*this, &ClientSession::OnDisconnect);
    // Connects and drops travel through the same queue as the server's messages, so they are
    // handled in order with them.
    Register(Proto::C2C_Connect, MsgHandler::Of(*this, &ClientSession::HandleConnect));
    Register(Proto::C2C_Disconnect, MsgHandler::Of(*this, &ClientSession::HandleDisconnect));
    Register(Proto::S2C_Code, MsgHandler::Of(*this, &ClientSession::HandleCode));
    Register(Proto::S2C_HeartBeat, MsgHandler::Of(*this, &ClientSession::HandleHeartBeat));
}

void ClientSession::ClearPending() {
    requestMsg = std::monostate();
    requestMsgID = 0;
    pairMsgReSendTimes = 0;
    requestMsgIsProto = false;
    waitingSend = false;
}

// The key is the player's secret, so it is compared but never logged.
void ClientSession::Connect(const std::string& host, int port, const std::string& id, const std::string& key,
                            const std::string& pf, const std::string& ch, std::int32_t pub) {
    if (host.empty()) {
        Log::Error("host is empty");
        return;
    }
    // Repeating the details of a running session must not drop its connection. After a failure the
    // status is ESS_None and the call goes through.
    if (status != ESS_None && host == serverHost && port == serverPort && id == accountID && key == accountKey &&
        pf == platform && ch == channel)
        return;
    serverHost = host;
    serverPort = port;
    accountID = id;
    accountKey = key;
    platform = pf;
    channel = ch;
    publisher = pub;
    // A request left from the previous login must not go out under the new one. Reconnect, by
    // contrast, keeps it.
    ClearPending();
    Log::Info("Connect host={} port={} account={} platform={} channel={}", host, port, id, pf, ch);
    newConnect = true;
    Close();
    // Only asks for a connection, which StatusStep opens in the next Update.
    status = ESS_Connect;
}

void ClientSession::RequestConnect() {
    Close();
    status = ESS_Connect;
}

void ClientSession::Reconnect() {
    if (status != ESS_None) {
        Log::Error("Reconnect error, status = {0}", StatusName(status));
        return;
    }
    Log::Info("Reconnect host={} port={} account={}", serverHost, serverPort, accountID);
    // GamingStep sends the pending request once the new connection stands.
    if (requestMsgID != 0) waitingSend = true;
    Close();
    status = ESS_Connect;
}

void ClientSession::Close() {
    tcpClient.Close();
    // Zero means that no reply has come yet, which turns off the silence check until the next one.
    heartBeatS2Ctime = 0;
}

bool ClientSession::SendPacket(std::uint16_t msgID, const NetObject& obj, bool is_proto) {
    // The packet is built and encrypted in this buffer, so `obj` stays plain and can be sent
    // again. An object that does not match `is_proto`, or holds nothing, gives an empty body, as
    // the heartbeat does.
    sendStream.clear();
    if (is_proto) {
        if (const auto* message = std::get_if<std::shared_ptr<const google::protobuf::MessageLite>>(&obj)) {
            if (*message) (*message)->AppendToString(&sendStream);
        }
    } else if (const auto* bytes = std::get_if<std::string>(&obj)) {
        sendStream = *bytes;
    }
    if (m_crypto.inited()) m_crypto.encrypt(reinterpret_cast<unsigned char*>(sendStream.data()), sendStream.size());
    return tcpClient.Send(msgID, sendStream.data(), static_cast<int>(sendStream.size()));
}

bool ClientSession::Send(std::uint16_t msgID, const NetObject& obj, bool is_proto) {
    // Only ids with a paired reply are remembered, one at a time, so a later one replaces the
    // earlier. This happens before sending, so that a failed send can be repeated.
    if (msgPair.contains(msgID)) {
        requestMsg = obj;
        timeout = Clock::Time();
        requestMsgID = msgID;
        requestMsgIsProto = is_proto;
    }
    if (SendPacket(msgID, obj, is_proto)) {
        // CheckHeartBeat can end the session with the socket still open, and a send that works
        // brings it back.
        if (status == ESS_None) status = ESS_Gaming;
        return true;
    }
    // The pending request waits for the new connection. A message without a paired reply is not
    // kept, so after false its caller has to send it again.
    if (requestMsgID != 0) waitingSend = true;
    Close();
    status = ESS_Connect;
    return false;
}

// Sends the pending request again; it becomes pending anew through Send.
bool ClientSession::ResendPending() {
    // Taken out first, because Send writes to the same fields that it would otherwise be reading
    // from. requestMsgIsProto stays in place and is passed back in.
    const NetObject message = std::exchange(requestMsg, std::monostate());
    const std::uint16_t id = std::exchange(requestMsgID, 0);
    return Send(id, message, requestMsgIsProto);
}

void ClientSession::ReSendPair() {
    if (requestMsgID == 0) {
        Log::Error("ReSendPair requestMsgID=0 ");
        return;
    }
    waitingSend = false;
    // Counts only the resends asked for here, not those of GamingStep, and goes back to 0 when the
    // reply arrives.
    ++pairMsgReSendTimes;
    ResendPending();
}

void ClientSession::OnMsgReply(std::uint16_t msgID) {
    if (requestMsgID == 0) return;
    const auto pair = msgPair.find(requestMsgID);
    // Other messages may arrive in between, and only the paired id settles the request.
    if (pair == msgPair.end() || pair->second != msgID) return;
    ClearPending();
}

void ClientSession::Register(std::uint16_t msgID, const MsgHandler& handler) {
    msgHandlers[msgID].push_back(handler);
}

void ClientSession::Unregister(std::uint16_t msgID, const MsgHandler& handler) {
    const auto chain = msgHandlers.find(msgID);
    if (chain == msgHandlers.end()) return;
    const auto found = std::find(chain->second.begin(), chain->second.end(), handler);
    // Removes one entry, so a handler registered twice needs two calls.
    if (found != chain->second.end()) chain->second.erase(found);
}

void ClientSession::Enqueue(NetMsg message) {
    // recvIndex is read under the lock as well, because Update switches it.
    std::lock_guard guard(m_lock);
    msgQueue[recvIndex].push_back(std::move(message));
}

void ClientSession::OnConnect(std::int32_t result) {
    NetMsg message(Proto::C2C_Connect, 4);
    // Any failure code becomes 1, and HandleConnect only tells 0 from the rest.
    message.stream.WriteInt32(result == 0 ? 0 : 1);
    Enqueue(std::move(message));
}

// The ids up to C2C_HttpData are the client's own: a server that sends them could fake a connect or a drop.
void ClientSession::OnDataRecevie(std::uint16_t msgId, const char* buffer, std::int32_t offset, std::int32_t size) {
    if (msgId >= Proto::C2C_Connect && msgId <= Proto::C2C_HttpData) {
        Log::Warning("dropped a message from the server with the client's own id {}", msgId);
        return;
    }
    NetMsg message(msgId, static_cast<std::size_t>(size));
    // Copied, because the message is handled in a later Update, after this callback has returned.
    message.stream.Bytes().assign(buffer + offset, static_cast<std::size_t>(size));
    message.from_socket = true;
    Enqueue(std::move(message));
}

void ClientSession::OnDisconnect() {
    Enqueue(NetMsg(Proto::C2C_Disconnect));
}

void ClientSession::Update() {
    int drained = 0;
    {
        // The lock covers only the switch between the queues, 0 to 1 or 1 to 0. Handlers then run
        // without it, and what arrives meanwhile goes to the other queue for the next Update.
        std::lock_guard guard(m_lock);
        drained = recvIndex;
        recvIndex = (drained + 1) % 2;
    }
    std::deque<NetMsg>& queue = msgQueue[drained];
    while (!queue.empty()) {
        NetMsg message = std::move(queue.front());
        queue.pop_front();
        Handle(message);
    }
    // Comes after the messages, so a heartbeat reply still in the queue counts before the silence
    // is judged, and StatusStep sees a connect result at once.
    CheckHeartBeat();
    StatusStep();
    std::erase_if(httpRequests, [](const auto& request) { return request->IsDone(); });
}

// Each handler is guarded on its own, so a failure neither skips the messages after it nor breaks the key stream.
void ClientSession::Handle(NetMsg& message) {
    const std::uint16_t id = message.msg_id;
    // Decrypted before the handlers are looked up, so a message that nobody handles also takes its
    // place in the key stream.
    if (id > Proto::C2S_Min && message.from_socket && m_crypto.inited()) {
        std::string& body = message.stream.Bytes();
        m_crypto.decrypt(reinterpret_cast<unsigned char*>(body.data()), body.size());
    }
    // Settled before the handlers run, so one of them can send the next paired request without
    // having it cleared here.
    OnMsgReply(id);
    const auto chain = msgHandlers.find(id);
    if (chain == msgHandlers.end()) return;
    // A copy, since a handler may register or unregister handlers during the walk.
    const std::vector<MsgHandler> handlers = chain->second;
    for (const MsgHandler& handler : handlers) {
        // Each handler reads the body from its start, wherever the one before stopped.
        message.stream.SetPosition(0);
        Guarded(fmt::format("message {}: ", id), [&] { handler(message.stream); });
    }
}

// A silent server after one reply ends the session, but the socket is left open.
void ClientSession::CheckHeartBeat() {
    if (heartBeatS2Ctime == 0 || Clock::RealTime() - heartBeatS2Ctime <= 2 * heartBeatTickTime) return;
    heartBeatS2Ctime = 0;
    status = ESS_None;
}

void ClientSession::StatusStep() {
    switch (status) {
        case ESS_None:
            break;
        case ESS_Connect:
            // Otherwise a flag left from the last connection would pass for the success of this
            // one.
            isConnected = false;
            if (tcpClient.Connect(serverHost, serverPort)) {
                status = ESS_Connecting;
                timeout = Clock::Time() + kConnectSeconds;
            } else {
                status = ESS_None;
            }
            break;
        case ESS_Connecting:
            if (isConnected) {
                status = ESS_Gaming;
                timeout = Clock::Time() + kLoadingSeconds;
                break;
            }
            // While no result has come, connecting waits on its deadline just as loading does.
            [[fallthrough]];
        case ESS_Loading:
            if (Clock::Time() > timeout) status = ESS_None;
            break;
        case ESS_Gaming:
            GamingStep();
            break;
    }
}

void ClientSession::GamingStep() {
    if (waitingSend) {
        waitingSend = false;
        // Send stamps the time again, so the wait for the reply starts over.
        ResendPending();
    } else if (requestMsgID != 0 && Clock::Time() - timeout > kReplySeconds) {
        // The request itself is kept, so Reconnect can send it again.
        status = ESS_None;
    }
    const auto now = static_cast<float>(Clock::RealTime());
    if (now - heartBeatTimer > heartBeatTickTime) {
        heartBeatTimer = now;
        // Goes past Send, so a failed heartbeat does not close the connection by itself. A lasting
        // silence is left to CheckHeartBeat.
        SendPacket(Proto::C2S_HeartBeat, std::monostate(), false);
    }
}

// Clearing the key here, not in the state step, keeps a key that arrives with the connect result, and never
// decrypts the new connection's first messages with the old key.
void ClientSession::HandleConnect(NetStream& stream) {
    const std::string where = serverHost + ":" + std::to_string(serverPort);
    if (stream.ReadInt32() == 0) {
        isConnected = true;
        m_crypto.clear_key();
        Log::Info("Connect " + where + " OK!");
    } else {
        Log::Error("Connect " + where + " Failed!");
        status = ESS_None;
    }
}

void ClientSession::HandleDisconnect(NetStream&) {
    isConnected = false;
    // ESS_Connect is left alone, so the late notice of an old socket does not cancel a connection
    // that is about to be opened.
    if (status == ESS_Connecting || status == ESS_Loading || status == ESS_Gaming) status = ESS_None;
    Log::Error("Disconnect!");
}

void ClientSession::HandleCode(NetStream& stream) {
    std::string& bytes = stream.Bytes();
    m_crypto.set_key(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void ClientSession::HandleHeartBeat(NetStream&) {
    const auto now = static_cast<float>(Clock::RealTime());
    // Measured from the latest heartbeat sent: one sent at 100.00 and answered at 100.08 gives
    // 0.08 seconds. The reply is seen only in Update, so the wait in the queue is included.
    lagTime = now - heartBeatTimer;
    heartBeatS2Ctime = now;
}

void ClientSession::HandleError(ESessionError) {
    status = ESS_None;
}

void ClientSession::SetKey(const std::string&) {}

std::size_t ClientSession::QueuedCount() {
    std::lock_guard guard(m_lock);
    // Counts what waits for the next Update, without the messages that the current one is still
    // draining.
    return msgQueue[recvIndex].size();
}

void ClientSession::Stop() {
    tcpClient.Stop();
    httpRequests.clear();
    std::lock_guard guard(m_lock);
    // Both queues are emptied, but a pending request is kept, so a later Reconnect would still
    // send it.
    for (auto& queue : msgQueue) queue.clear();
    isConnected = false;
    status = ESS_None;
}

}  // namespace foothill::tolm
