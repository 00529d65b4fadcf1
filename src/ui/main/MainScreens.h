#pragma once
// The main screen's screens, registered by family from the layer's install.

namespace Veyrun {

class InstallScope;

namespace MainScreens {
// The main scene and its main panel with the tab bar.
void InstallMainPanel(InstallScope& scope);
// The result panels' tab gate, answered by the main panel.
void InstallMainTabGate(InstallScope& scope);
// The role info bar with its button group, and the stamina cell.
void InstallRoleInfoBar(InstallScope& scope);
// The main character screen's red dots and role bar.
void InstallMainCharactorNeighbours(InstallScope& scope);
// The hero screens' goal guide and gem-synthesis dot.
void InstallHeroScreenFacts(InstallScope& scope);
// The activity menu.
void InstallActiveMenu(InstallScope& scope);

// The home city hub panel.
void InstallHomeCity(InstallScope& scope);
// The home city's 3D scene.
void InstallHomeCityScene(InstallScope& scope);
// The banner carousel's row and dot.
void InstallAdComponent(InstallScope& scope);

// The limited-time activity entries.
void InstallXianShiActive(InstallScope& scope);

// The opening story and the role naming dialog.
void InstallStartJuQing(InstallScope& scope);

// The goal-task widget.
void InstallMuBiaoTask(InstallScope& scope);

// The goal guide, its tip bubble and the toolkit's click hook.
void InstallMuBiaoGuide(InstallScope& scope);

// The chat window with its channel tabs, partner rows and channel chooser.
void InstallChatPanel(InstallScope& scope);
// The chat message layout template.
void InstallChatDesc(InstallScope& scope);
// The emoji picker, the simple chat strip and the chat-log button.
void InstallBiaoQing(InstallScope& scope);
// The chat message rows.
void InstallChatBar(InstallScope& scope);
// The chat context menu and the player card.
void InstallChatSubList(InstallScope& scope);

// The mailbox, its rows, the single mail and the special letter.
void InstallMail(InstallScope& scope);

// The friends window with the friend list and application pages and their rows.
void InstallFriendPanel(InstallScope& scope);
// The search and black-list rows and the remark screen.
void InstallFriendFind(InstallScope& scope);
}  // namespace MainScreens

}  // namespace Veyrun
