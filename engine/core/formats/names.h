#pragma once

#include <array>
#include <string>
#include <string_view>

// Every fixed folder and file name of a project and of the installation, written once.
// These names are read by the game engine: they must stay exactly as they are.
namespace vornik::formats::names {

// Installation folder.
inline constexpr std::string_view kSystemFolder = "Система";
inline constexpr std::string_view kStagingFolder = "Временная";
inline constexpr std::string_view kStartIni = "Start.ini";
// The user manual beside the editor: its folder and the page with its contents.
inline constexpr std::string_view kManualFolder = "Руководство";
inline constexpr std::string_view kManualContents = "index.html";

// Templates and engine in the system folder.
inline constexpr std::string_view kGameTemplate = "Игра.fps";
inline constexpr std::string_view kStandardObjectList = "Стандартный список объектов.txt";
inline constexpr std::string_view kRecentProjects = "Список проектов.txt";
inline constexpr std::string_view kWinScreen = "Игра_пройдена.png";
inline constexpr std::string_view kLoseScreen = "Вы_проиграли.png";
inline constexpr std::string_view kMenuBackground = "Фон.png";
inline constexpr std::string_view kMenuContinue = "Продолжить.jpg";
inline constexpr std::string_view kMenuNewGame = "Новая_игра.jpg";
inline constexpr std::string_view kMenuSave = "Сохранить.jpg";
inline constexpr std::string_view kMenuLoad = "Загрузить.jpg";
inline constexpr std::string_view kMenuExit = "Выход.jpg";
inline constexpr std::string_view kFloorTemplate = "Текстура_пол.png";
inline constexpr std::string_view kCeilingTemplate = "Текстура_потолок.png";
inline constexpr std::string_view kNotesTemplate = "Блокнот.txt";
inline constexpr std::string_view kEngine = "3d.exe";
inline constexpr std::string_view kEngineLibrary = "Engine_files.dll";
inline constexpr std::string_view kEngineGame = "gm8.gmk";
// The engine's option for a test from a pointed spot: "--start X,Y", the grid point in map pixels.
// Only the editor's test launch gives it; the exported game never does.
inline constexpr std::string_view kStartPointOption = "--start";

// Per-kind object templates: kind word + ".bmp", "Маска_" + kind, "Настройка_" + kind.
std::string iconTemplate(std::string_view kind);
std::string maskTemplate(std::string_view kind);
std::string settingsTemplate(std::string_view kind);

// Texture templates of the kinds that have them.
inline constexpr std::string_view kTextureHealth = "Текстура_аптечка.png";
inline constexpr std::string_view kTextureCard = "Текстура_карта_доступа.png";
inline constexpr std::string_view kTextureWeapon = "Текстура_оружие.png";
inline constexpr std::string_view kTextureAmmo = "Текстура_патроны.png";
inline constexpr std::string_view kTextureArmour = "Текстура_броня.png";
inline constexpr std::string_view kTextureWall = "Текстура_стена.png";
inline constexpr std::string_view kTextureDoor = "Текстура_дверь.png";
inline constexpr std::string_view kTextureEnemyWalk = "Текстура_враг_1.gif";
inline constexpr std::string_view kTextureEnemyShoot = "Текстура_враг_2.gif";

// The player's screen icons and damage overlay, as templates.
inline constexpr std::string_view kPlayerArmourIconTemplate = "Иконка_Броня.bmp";
inline constexpr std::string_view kPlayerHealthIconTemplate = "Иконка_Здоровье.bmp";
inline constexpr std::string_view kPlayerCardIconTemplate = "Иконка_Карта доступа.bmp";
inline constexpr std::string_view kPlayerAmmoIconTemplate = "Иконка_Патроны.bmp";
inline constexpr std::string_view kPlayerCrosshairIconTemplate = "Иконка_Прицел.bmp";
inline constexpr std::string_view kDamageOverlay = "Урон.png";

inline constexpr int kWeaponCount = 9;
// "Оружие_N_P.png": weapon N (1..9), picture P (1 idle, 2 firing); the same name in the template
// folder and in the player's object folder.
std::string weaponPicture(int weapon, int picture);

// Project folder tree.
inline constexpr std::string_view kGameName = "Игра";
inline constexpr std::string_view kProjectSettingsSuffix = ".fps";
inline constexpr std::string_view kResourcesFolder = "Ресурсы";
inline constexpr std::string_view kObjectListFile = "Объекты.list";
inline constexpr std::string_view kMapListFile = "Карты.list";
inline constexpr std::string_view kInformationFile = "Информация.txt";
inline constexpr std::string_view kMapsFolder = "Карты";
inline constexpr std::string_view kMenuFolder = "Меню";
inline constexpr std::string_view kObjectsFolder = "Объекты";
inline constexpr std::string_view kTracksFolder = "Треки";
inline constexpr std::string_view kExportedEngine = "Запуск.exe";
// The start script of a game exported with its libraries: starts "Запуск.exe" with them.
inline constexpr std::string_view kGameStartScript = "Запуск.sh";
// The canvases of maps with unsaved changes, kept by autosave for after a crash; never read by the
// engine. A map's recovery file is named as its map file.
inline constexpr std::string_view kRecoveryFolder = "Восстановление";
// The game saved from the game's menu, written by the engine.
inline constexpr std::string_view kSavedGame = "Сохранение.ini";
// Earlier versions of the map files, in the project folder; the engine never reads it.
inline constexpr std::string_view kBackupsFolder = "Резервные копии";

// Per map, in the maps folder.
inline constexpr std::string_view kMapFileSuffix = ".map_.txt";
inline constexpr std::string_view kFloorSuffix = "_пол.png";
inline constexpr std::string_view kCeilingSuffix = "_потолок.png";

// Per object, in the object folder.
inline constexpr std::string_view kObjectIcon = "Иконка.bmp";
inline constexpr std::string_view kObjectMask = "Маска.bmp";
inline constexpr std::string_view kObjectNotes = "Блокнот.txt";
inline constexpr std::string_view kObjectSettings = "Настройка.ini";
inline constexpr std::string_view kObjectTexture = "Текстура.png";
inline constexpr std::string_view kEnemyWalkGif = "Текстура1.gif";
inline constexpr std::string_view kEnemyShootGif = "Текстура2.gif";
inline constexpr std::string_view kEnemyWalkPng = "Текстура1.png";
inline constexpr std::string_view kEnemyShootPng = "Текстура2.png";
inline constexpr std::string_view kObjectVideo = "Видео.avi";
// Base name of an object's sound slot; the file is this name, "." and a sound extension.
inline constexpr std::string_view kSoundSlot = "Звук";
inline constexpr std::string_view kPlayerArmourIcon = "Иконка броня.bmp";
inline constexpr std::string_view kPlayerHealthIcon = "Иконка здоровье.bmp";
inline constexpr std::string_view kPlayerCardIcon = "Иконка доступ.bmp";
inline constexpr std::string_view kPlayerAmmoIcon = "Иконка патроны.bmp";
inline constexpr std::string_view kPlayerCrosshairIcon = "Иконка прицел.bmp";
// Base names of the player's sound slots, in the object folder and in the staging folder.
inline constexpr std::string_view kWalkSound = "Ходьба";
inline constexpr std::string_view kDamageSound = "Урон";
// "ОружиеN": weapon N's shot.
std::string weaponSound(int weapon);

// The menu pictures a new project receives, in the order they are copied.
inline constexpr std::array<std::string_view, 6> kMenuPictures = {kMenuBackground, kMenuContinue, kMenuNewGame,
                                                                 kMenuSave,       kMenuLoad,     kMenuExit};

} // namespace vornik::formats::names
