// The events of ServicesEvents: each event's name and argument types, in
// declaration order. No include guard on purpose: the hub's header and source
// include this list with VANTU_SERVICES_EVENT defined to expand the fields, their
// definitions and the registry's table, so the three cannot drift apart.

VANTU_SERVICES_EVENT(OnStartGame, bool)
VANTU_SERVICES_EVENT(OnVictory)
VANTU_SERVICES_EVENT(OnPreGame)
VANTU_SERVICES_EVENT(OnGameOver)
VANTU_SERVICES_EVENT(OnBattleOver)
VANTU_SERVICES_EVENT(OnClearScene)
VANTU_SERVICES_EVENT(OnSurrender)
VANTU_SERVICES_EVENT(OnDefeat)
VANTU_SERVICES_EVENT(OnInit)
VANTU_SERVICES_EVENT(OnDeInit)
VANTU_SERVICES_EVENT(OnSceneLoaded)
VANTU_SERVICES_EVENT(OnMainMenuLoaded)
VANTU_SERVICES_EVENT(OnGameUpdated)
VANTU_SERVICES_EVENT(OnCurrentLevelUnloaded)
VANTU_SERVICES_EVENT(OnNextLevelLoaded)
VANTU_SERVICES_EVENT(OnHardLevelEnded, bool)
VANTU_SERVICES_EVENT(OnApplicationQuit)
