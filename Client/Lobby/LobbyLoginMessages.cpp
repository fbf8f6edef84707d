// The log-in protocol between this client and the lobby.
//
// Frames are "id|json" or "id|json|base64(body)" (see JsonMessageDispatcher).
// Ids marked * are this client's own numbering (JsonMessageID says so too);
// every JSON key is a string key of the frame's JSON object.  Bodies are the
// protobuf classes named; a result with a non-zero "m_Result" may omit its
// body.
//
//   client -> lobby                          lobby -> client
//   1*   VersionVerify                       7*   VersionVerifyResult
//        "m_Version" (text), "m_System"           "m_Result" (0 accepted, else refused:
//        (text); sent first on every open         the client stops the log-in)
//   86   DirectLogin                         8*   AccountLoginResult
//        "m_Account", "m_LoginServerId"           "m_Result": 0 logged in, 3 refused,
//        (int), "m_DeviceId" (text); sent         6 queueing (the lobby sends 8 again
//        after result 7 with 0                    with 0 when the account is let in),
//                                                 other codes fail; "m_Account" (text,
//                                                 the account id the lobby keeps)
//   166* QueryQueueingCount                  167  QueueingCountResult
//        "m_Account"; every 5 s while             body Msg_LC_QueueingCountResult
//        queueing                                 (m_QueueingCount)
//   34   RoleList "m_Account"                35*  RoleListResult
//                                                 "m_Result"; body Msg_LC_RoleListResult
//                                                 (repeated m_UserInfos: m_UserGuid,
//                                                 m_Nickname, m_HeroId, m_Level)
//   36   CreateNickname "m_Account"          37*  CreateNicknameResult
//                                                 "m_Nicknames" (array of text)
//   38   CreateRole "m_Account",             39*  CreateRoleResult
//        "m_HeroId" (int), "m_Nickname"           "m_Result"; "m_UserInfo" (object:
//                                                 "m_UserGuid", "m_Nickname",
//                                                 "m_HeroId", "m_Level")
//   40   RoleEnter "m_Account"; body         41   RoleEnterResult
//        Msg_CL_RoleEnter (m_Guid)                "m_Result" (0 entered, 1 wait: the
//                                                 client asks again 2 s later, 2 error);
//                                                 "m_Guid" (the role's guid); body
//                                                 Msg_LC_RoleEnterResult with 0 only
//   288  DeleteRole "m_Account",                  (no answer)
//        "m_HeroId", "m_Nickname"
//   10*  Heartbeat "m_Guid" (0 before a      11*  HeartbeatResult
//        role entered); every 10 s after          "m_Time" (the lobby's clock, ms)
//        the version check
//   12*  RoleLogout "m_Guid"                      (no answer; the client closes)
//   18*  AccountLogout "m_Account"                (no answer)
//
// Every other request carries the entered role's guid as "m_Guid"; the lobby
// refuses one whose guid is not its session's role (0 before the role enter).
// A link silent for 30 s (no frame at all) counts as lost.  After a lost link
// with a role entered, the client reconnects (back-off 1 s doubling to 30 s,
// at most 10 attempts) and logs in again silently: 1, 86, then on 8 with 0
// it sends 40 for the role it had entered; nothing of that is published.
