#pragma once

#include "engine/core/formats/names.h"
#include "engine/core/pictures/font.h"

#include <QString>
#include <QStringList>

// The fixed folder and file names of a project and of the installation, as the editor's texts.
// Each is written once, in the toolkit-free names the game engine reads.
namespace vornik::names {

// Installation folder.
inline const QString kSystemFolder = QString::fromUtf8(formats::names::kSystemFolder);
inline const QString kStagingFolder = QString::fromUtf8(formats::names::kStagingFolder);
inline const QString kStartIni = QString::fromUtf8(formats::names::kStartIni);
// The user manual beside the editor: its folder and the page with its contents.
inline const QString kManualFolder = QString::fromUtf8(formats::names::kManualFolder);
inline const QString kManualContents = QString::fromUtf8(formats::names::kManualContents);

// Templates and engine in the system folder.
inline const QString kGameTemplate = QString::fromUtf8(formats::names::kGameTemplate);
inline const QString kStandardObjectList = QString::fromUtf8(formats::names::kStandardObjectList);
inline const QString kRecentProjects = QString::fromUtf8(formats::names::kRecentProjects);
inline const QString kWinScreen = QString::fromUtf8(formats::names::kWinScreen);
inline const QString kLoseScreen = QString::fromUtf8(formats::names::kLoseScreen);
inline const QString kMenuBackground = QString::fromUtf8(formats::names::kMenuBackground);
inline const QString kMenuContinue = QString::fromUtf8(formats::names::kMenuContinue);
inline const QString kMenuNewGame = QString::fromUtf8(formats::names::kMenuNewGame);
inline const QString kMenuSave = QString::fromUtf8(formats::names::kMenuSave);
inline const QString kMenuLoad = QString::fromUtf8(formats::names::kMenuLoad);
inline const QString kMenuExit = QString::fromUtf8(formats::names::kMenuExit);
inline const QString kFloorTemplate = QString::fromUtf8(formats::names::kFloorTemplate);
inline const QString kCeilingTemplate = QString::fromUtf8(formats::names::kCeilingTemplate);
inline const QString kNotesTemplate = QString::fromUtf8(formats::names::kNotesTemplate);
inline const QString kEngine = QString::fromUtf8(formats::names::kEngine);
inline const QString kEngineLibrary = QString::fromUtf8(formats::names::kEngineLibrary);
// The Windows engine's folder in the template folder: its own "3d.exe" and "Engine_files.dll" with
// the game's font, which "Создать EXE игры" copies into the project.
inline const QString kWindowsEngineFolder = QStringLiteral("Windows");
inline const QString kEngineGame = QString::fromUtf8(formats::names::kEngineGame);
// The game's font, which the engine finds beside itself.
inline const QString kGameFont = QString::fromUtf8(pictures::kGameFontFile);
// The engine's option for a test from a pointed spot: "--start X,Y", the grid point in map pixels.
// Only the editor's test launch gives it; the exported game never does.
inline const QString kStartPointOption = QString::fromUtf8(formats::names::kStartPointOption);

// Per-kind object templates: kind word + ".bmp", "Маска_" + kind, "Настройка_" + kind.
QString iconTemplate(const QString &kind);
QString maskTemplate(const QString &kind);
QString settingsTemplate(const QString &kind);

// Texture templates of the kinds that have them.
inline const QString kTextureHealth = QString::fromUtf8(formats::names::kTextureHealth);
inline const QString kTextureCard = QString::fromUtf8(formats::names::kTextureCard);
inline const QString kTextureWeapon = QString::fromUtf8(formats::names::kTextureWeapon);
inline const QString kTextureAmmo = QString::fromUtf8(formats::names::kTextureAmmo);
inline const QString kTextureArmour = QString::fromUtf8(formats::names::kTextureArmour);
inline const QString kTextureWall = QString::fromUtf8(formats::names::kTextureWall);
inline const QString kTextureDoor = QString::fromUtf8(formats::names::kTextureDoor);
inline const QString kTextureEnemyWalk = QString::fromUtf8(formats::names::kTextureEnemyWalk);
inline const QString kTextureEnemyShoot = QString::fromUtf8(formats::names::kTextureEnemyShoot);

// The player's screen icons and damage overlay, as templates.
inline const QString kPlayerArmourIconTemplate = QString::fromUtf8(formats::names::kPlayerArmourIconTemplate);
inline const QString kPlayerHealthIconTemplate = QString::fromUtf8(formats::names::kPlayerHealthIconTemplate);
inline const QString kPlayerCardIconTemplate = QString::fromUtf8(formats::names::kPlayerCardIconTemplate);
inline const QString kPlayerAmmoIconTemplate = QString::fromUtf8(formats::names::kPlayerAmmoIconTemplate);
inline const QString kPlayerCrosshairIconTemplate = QString::fromUtf8(formats::names::kPlayerCrosshairIconTemplate);
inline const QString kDamageOverlay = QString::fromUtf8(formats::names::kDamageOverlay);

inline constexpr int kWeaponCount = formats::names::kWeaponCount;
// "Оружие_N_P.png": weapon N (1..9), picture P (1 idle, 2 firing); the same name in the template
// folder and in the player's object folder.
QString weaponPicture(int weapon, int picture);

// Project folder tree.
inline const QString kGameName = QString::fromUtf8(formats::names::kGameName);
inline const QString kProjectSettingsSuffix = QString::fromUtf8(formats::names::kProjectSettingsSuffix);
inline const QString kResourcesFolder = QString::fromUtf8(formats::names::kResourcesFolder);
inline const QString kObjectListFile = QString::fromUtf8(formats::names::kObjectListFile);
inline const QString kMapListFile = QString::fromUtf8(formats::names::kMapListFile);
inline const QString kInformationFile = QString::fromUtf8(formats::names::kInformationFile);
inline const QString kMapsFolder = QString::fromUtf8(formats::names::kMapsFolder);
inline const QString kMenuFolder = QString::fromUtf8(formats::names::kMenuFolder);
inline const QString kObjectsFolder = QString::fromUtf8(formats::names::kObjectsFolder);
inline const QString kTracksFolder = QString::fromUtf8(formats::names::kTracksFolder);
inline const QString kExportedEngine = QString::fromUtf8(formats::names::kExportedEngine);
// The start script of a game exported with its libraries: starts "Запуск.exe" with them.
inline const QString kGameStartScript = QString::fromUtf8(formats::names::kGameStartScript);
// The canvases of maps with unsaved changes, kept by autosave for after a crash; never read by the
// engine. A map's recovery file is named as its map file.
inline const QString kRecoveryFolder = QString::fromUtf8(formats::names::kRecoveryFolder);
// The game saved from the game's menu, written by the engine.
inline const QString kSavedGame = QString::fromUtf8(formats::names::kSavedGame);
// Earlier versions of the map files, in the project folder; the engine never reads it.
inline const QString kBackupsFolder = QString::fromUtf8(formats::names::kBackupsFolder);

// Per map, in the maps folder.
inline const QString kMapFileSuffix = QString::fromUtf8(formats::names::kMapFileSuffix);
inline const QString kFloorSuffix = QString::fromUtf8(formats::names::kFloorSuffix);
inline const QString kCeilingSuffix = QString::fromUtf8(formats::names::kCeilingSuffix);

// Per object, in the object folder.
inline const QString kObjectIcon = QString::fromUtf8(formats::names::kObjectIcon);
inline const QString kObjectMask = QString::fromUtf8(formats::names::kObjectMask);
inline const QString kObjectNotes = QString::fromUtf8(formats::names::kObjectNotes);
inline const QString kObjectSettings = QString::fromUtf8(formats::names::kObjectSettings);
inline const QString kObjectTexture = QString::fromUtf8(formats::names::kObjectTexture);
inline const QString kEnemyWalkGif = QString::fromUtf8(formats::names::kEnemyWalkGif);
inline const QString kEnemyShootGif = QString::fromUtf8(formats::names::kEnemyShootGif);
inline const QString kEnemyWalkPng = QString::fromUtf8(formats::names::kEnemyWalkPng);
inline const QString kEnemyShootPng = QString::fromUtf8(formats::names::kEnemyShootPng);
inline const QString kObjectVideo = QString::fromUtf8(formats::names::kObjectVideo);
// Base name of an object's sound slot; the file is this name, "." and a sound extension.
inline const QString kSoundSlot = QString::fromUtf8(formats::names::kSoundSlot);
inline const QString kPlayerArmourIcon = QString::fromUtf8(formats::names::kPlayerArmourIcon);
inline const QString kPlayerHealthIcon = QString::fromUtf8(formats::names::kPlayerHealthIcon);
inline const QString kPlayerCardIcon = QString::fromUtf8(formats::names::kPlayerCardIcon);
inline const QString kPlayerAmmoIcon = QString::fromUtf8(formats::names::kPlayerAmmoIcon);
inline const QString kPlayerCrosshairIcon = QString::fromUtf8(formats::names::kPlayerCrosshairIcon);
// Base names of the player's sound slots, in the object folder and in the staging folder.
inline const QString kWalkSound = QString::fromUtf8(formats::names::kWalkSound);
inline const QString kDamageSound = QString::fromUtf8(formats::names::kDamageSound);
// "ОружиеN": weapon N's shot.
QString weaponSound(int weapon);

// The menu pictures a new project receives, in the order they are copied.
QStringList menuPictures();

} // namespace vornik::names
