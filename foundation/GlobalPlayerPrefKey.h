/*
 * Holds the template layer's shared text constants, grouped by use, so that code names a key,
 * scene or folder in one place.
 */
#pragma once
// Fixed preference keys, scene names and resource folders of the template layer.
struct GlobalPlayerPrefKey {
  // Saved data is found by this text: with another value, stage numbers already stored would no
  // longer be read and GameManager would answer 1.
  static constexpr const char* CurrentStageNum = "Ingame";
};

// The scene name has the same text as the preference key above, but the two are independent and
// can change separately.
struct GlobalSceneName {
  static constexpr const char* INGAME = "Ingame";
};

struct GlobalResourcesPath {
  static constexpr const char* SE = "SE";
  static constexpr const char* BGM = "BGM";
  static constexpr const char* Prefabs = "Prefabs";
  static constexpr const char* Materials = "Materials";
  static constexpr const char* Sprites = "Sprites";
};

// Folder names of the resource store's sources; kept for reference, nothing reads them.
struct ResourcesData {
  static constexpr const char* AssetBundlePath = "AssetBundle";
  static constexpr const char* BuildInPath = "BuildIn";
  static constexpr const char* EncryptPath = "Encrypt";
  static constexpr const char* WorkSpace = "WorkSpace";
  static constexpr const char* PopupPath = "Prefabs/Popup";
  static constexpr const char* SkinPath = "Prefabs/Skin";
  static constexpr const char* StagePath = "Prefabs/Stage";
  static constexpr const char* BgPath = "Prefabs/Bg";
  static constexpr const char* Debug = "Prefabs/Debug";
  static constexpr const char* InGame = "Prefabs/InGame";
  static constexpr const char* UIPath = "Prefabs/Ui";
  static constexpr const char* MaterialPath = "Materials";
  static constexpr const char* SkinThumbPath = "Sprites/Skin";
  static constexpr const char* MISUC = "Musics";
  static constexpr const char* NOTES_DATA = "Notes";
  // SE and BGM repeat the values in GlobalResourcesPath; a change to one struct does not reach the
  // other.
  static constexpr const char* SE = "SE";
  static constexpr const char* BGM = "BGM";
};
