/*
 * Handles the editor's object catalogue tree: clicking a line, adding and deleting objects, and
 * opening an object's properties. Each operation reads the selected line of the shared objectTree
 * and tells object lines, whose tag yields a kind, from category lines. Adding asks for a name,
 * puts the tag beside or under the selection and fills the object's folder from its kind's
 * templates. Deleting and opening properties first release whatever object the canvas holds.
 */
#include "core/catalogue/catalogue_operations.h"

#include "core/catalogue/copies_on_maps.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/catalogue/new_object_name.h"
#include "core/catalogue/object_templates.h"
#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/map/canvas_controller.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"

namespace vornik {

namespace {

// The kind of the selected line: its tag's kind for an object line, its category's for a category.
QString selectedKind(const TreeList &tree)
{
    const QString line = tree.text(tree.selected());
    const QString kind = KindOfTag(line);
    // A tag line gives its kind directly; otherwise the line is looked up as a category name.
    return kind.isEmpty() ? KindOfCategory(line) : kind;
}

bool selectedIsObject(const TreeList &tree)
{
    // An empty tree has no selection to read, so it counts as no object.
    return !tree.isEmpty() && !KindOfTag(tree.text(tree.selected())).isEmpty();
}

void fillObjectFolder(const EditorContext &context, const QString &kind, const QString &name)
{
    const QString folder = ObjectFolderPath(context.project.projectFolder, name);
    MakeFolder(folder);
    for (const TemplateCopy &copy : ObjectTemplateCopies(kind))
        CopyFileReplacing(SystemPath(context.installFolder, copy.templateName), JoinPath(folder, copy.objectFile));
}

} // namespace

void ClickObjectTreeLine(EditorContext &context)
{
    // An object line arms the canvas; any other line makes it let go of the object it holds.
    if (selectedIsObject(context.objectTree))
        context.canvas.setArmed(true);
    else
        context.canvas.releaseHeldObject();
}

void AddObject(EditorContext &context)
{
    TreeList &tree = context.objectTree;
    if (tree.isEmpty() || !context.project.isOpen())
        return;
    const QString kind = selectedKind(tree);
    if (!FindKind(kind))
        throw VornikError(QStringLiteral("Объект не добавлен: строка «%1» не относится ни к одной категории объектов.")
                              .arg(tree.text(tree.selected())));
    // The suggested name counts the tree's lines: with 7 lines it offers Объект7.
    const QString defaultName = QStringLiteral("Объект") + QString::number(tree.count());
    const QString answer =
        context.dialogs.inputText(QStringLiteral("Добавление объекта"), QStringLiteral("Введите имя:"), defaultName);
    // An empty answer adds nothing.
    if (answer.isEmpty())
        return;
    const QString name = AcceptNewObjectName(tree, answer);

    const QString tag = MakeTag(kind, name);
    const int selected = tree.selected();
    // With an object selected, the new tag joins it as a sibling; with a category selected, it
    // goes under it as a child.
    if (selectedIsObject(tree))
        tree.addSibling(selected, tag);
    else
        tree.addChild(selected, tag);
    fillObjectFolder(context, kind, name);
}

void DeleteObject(EditorContext &context)
{
    TreeList &tree = context.objectTree;
    if (!selectedIsObject(tree))
        return;
    const QString line = tree.text(tree.selected());
    if (!context.dialogs.askYesNo(QStringLiteral("Удалить объект: ") + line + QStringLiteral(" ?")))
        return;
    // The held object is let go before its line is removed, and the click handler runs again
    // afterwards so the canvas matches the new selection.
    context.canvas.releaseHeldObject();
    tree.remove(tree.selected());
    OfferToRemoveCopies(context, line);
    ClickObjectTreeLine(context);
}

PropertiesRequest OpenProperties(EditorContext &context)
{
    context.canvas.releaseHeldObject();
    const TreeList &tree = context.objectTree;
    if (!context.project.isOpen() || !selectedIsObject(tree))
        return {};
    const QString line = tree.text(tree.selected());
    const QString name = NameOfTag(line);
    // The name becomes the project's current object before the kind is checked, so it is set even
    // when an empty request is returned.
    context.project.currentObjectName = name;
    const KindInfo *kind = FindKind(KindOfTag(line));
    if (!kind)
        return {};
    return {kind, kind->titlePrefix + name};
}

} // namespace vornik
