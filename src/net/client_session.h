// The game server's connection: its states, the inbound queue drained once a frame, handlers by id, the heartbeat,
// paired requests that are sent again after a reconnect, and HTTP requests whose results join the same queue.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/callback.h"
#include "core/singleton.h"
#include "net/crypto.h"
#include "net/net_msg.h"
#include "net/net_tcp_client.h"

namespace google::protobuf {
class MessageLite;
}  // namespace google::protobuf

namespace foothill {
class WebRequest;
}  // namespace foothill

namespace foothill::tolm {

struct HttpRequestState;

enum ESessionStatus { ESS_None = 0, ESS_Connect = 1, ESS_Connecting = 2, ESS_Loading = 3, ESS_Gaming = 4 };

enum ESessionError {
    ESE_RequestConnectError = 0,
    ESE_ConnectTimeout = 1,
    ESE_LoadingTimeout = 2,
    ESE_SendTimeout = 3,
    ESE_ConnectDisconnect = 4,
    ESE_LoadingDisconnect = 5,
    ESE_SendDisconnect = 6,
    ESE_GamingDisconnect = 7,
};

const char* StatusName(ESessionStatus status);

// What a send carries: nothing, raw bytes, or a Protocol Buffers message.
using NetObject = std::variant<std::monostate, std::string, std::shared_ptr<const google::protobuf::MessageLite>>;

using MsgHandler = Callback<NetStream&>;

class ClientSession : public Singleton<ClientSession> {
public:
    static inline std::int32_t ServerID = 1;
    // Milliseconds that each step of an HTTP request may take.
    static constexpr std::int32_t DefaultTimeout = 15000;
    static constexpr float heartBeatTickTime = 30;

    // The wiring step: the socket's events and the built-in handlers. The start step only wires again.
    void Init();
    void Start() { Init(); }

    void Connect(const std::string& host, int port, const std::string& id, const std::string& key,
                 const std::string& pf, const std::string& ch, std::int32_t pub);
    void RequestConnect();
    void Reconnect();
    void Close();

    bool SendPacket(std::uint16_t msgID, const NetObject& obj, bool is_proto = true);
    bool Send(std::uint16_t msgID, const NetObject& obj, bool is_proto = true);
    bool SendFromLua(std::uint16_t msgID, const std::string& buff) { return Send(msgID, buff, false); }

    void RegisterMsgPair(std::uint16_t requestMsgID, std::uint16_t replyMsgID) { msgPair[requestMsgID] = replyMsgID; }
    bool BHavePairMsg() const { return requestMsgID != 0; }
    void ClearPairMessage() { requestMsgID = 0; }
    void ReSendPair();
    void OnMsgReply(std::uint16_t msgID);

    void Register(std::uint16_t msgID, const MsgHandler& handler);
    void Unregister(std::uint16_t msgID, const MsgHandler& handler);

    // The per-frame step, on the main thread: every queued message, the heartbeat, then the state.
    void Update();

    void HandleConnect(NetStream& stream);
    void HandleDisconnect(NetStream& stream);
    void HandleCode(NetStream& stream);
    void HandleHeartBeat(NetStream& stream);
    void HandleError(ESessionError error);

    void SetKey(const std::string& encrypt_key);
    void SetNewConnect(bool state) { newConnect = state; }
    void SetClientSessionState(ESessionStatus estate) { status = estate; }
    static std::string FinalUrl(const std::string& url) { return url; }
    static std::string FinalIPAddress(const std::string& hostOrName) { return hostOrName; }

    // Results are queued under `msgID` and handled in the per-frame step like the server's messages.
    bool HttpGet(const std::string& url, std::uint16_t msgID, bool binary,
                 const std::optional<std::string>& customData = std::nullopt);
    bool HttpPost(const std::string& url, const char* buffer, int size, std::uint16_t msgID, bool binary);
    bool UploadVoice(const std::string& url, const std::string& buffer, std::uint16_t msgID);

    // Closes the socket, ends the HTTP requests in flight, waits for every thread of ours and drops what is queued.
    void Stop();

    ESessionStatus Status() const { return status; }
    // Messages that wait for the next per-frame step.
    std::size_t QueuedCount();
    bool IsConnected() const { return isConnected; }
    float LagTime() const { return lagTime; }
    int PairMsgReSendTimes() const { return pairMsgReSendTimes; }
    bool WaitingSend() const { return waitingSend; }
    const Crypto& Crypt() const { return m_crypto; }

    NetTcpClient tcpClient;

private:
    friend class Singleton<ClientSession>;
    ClientSession();
    ~ClientSession();

    void OnConnect(std::int32_t result);
    void OnDataRecevie(std::uint16_t msgId, const char* buffer, std::int32_t offset, std::int32_t size);
    void OnDisconnect();
    void Enqueue(NetMsg message);
    void Handle(NetMsg& message);
    void CheckHeartBeat();
    void StatusStep();
    void GamingStep();
    void ClearPending();
    bool ResendPending();
    bool StartHttp(const std::string& url, HttpRequestState state, std::vector<std::string> headers);

    bool isConnected = false;
    std::deque<NetMsg> msgQueue[2];
    std::mutex m_lock;
    int recvIndex = 0;
    std::map<std::uint16_t, std::vector<MsgHandler>> msgHandlers;
    // The body of every send, kept so that sending allocates only when a body outgrows it.
    std::string sendStream;
    ESessionStatus status = ESS_None;
    float timeout = 0;
    float heartBeatTimer = 0;
    float heartBeatS2Ctime = 0;
    float lagTime = 0;
    int pairMsgReSendTimes = 0;
    std::string serverHost;
    int serverPort = 0;
    std::string accountID;
    std::string accountKey;
    std::string platform;
    std::string channel;
    std::int32_t publisher = 0;
    bool newConnect = false;
    Crypto m_crypto;
    std::map<std::uint16_t, std::uint16_t> msgPair;
    std::uint16_t requestMsgID = 0;
    NetObject requestMsg;
    bool requestMsgIsProto = false;
    bool waitingSend = false;
    std::vector<std::shared_ptr<WebRequest>> httpRequests;
};

}  // namespace foothill::tolm
