// host/boot.cpp: the boot scripts, run in their fixed order after the registry.
//
// The main boot script is one block of four sections: the action specs with the
// operators built from them, the native specs, the library written in the language,
// and the system object. The first two sections are made from the native rows, which
// carry each native's typed spec next to its handler, so a spec is written once (and
// scanned once: the registry's arg-spec comes from the same block); the other two are
// boot/main/*.k. The later scripts begin with the word KELPO and a header
// block, which evaluate to nothing in particular because the library defines KELPO.
//
// The order matters: the library redefines some natives in the language, and later
// stages read the system object the main script made; natives the scripts replaced are
// bound back once nothing that still needs the replacements runs (restored_natives).

#include "host/boot.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "graphics/graphics_natives.h"
#include "host/boot_image.h"
#include "host/console.h"
#include "host/foreign_calls.h"
#include "host/native_table.h"
#include "host/registry.h"
#include "host/version.h"
#include "natives/library_shortcuts.h"
#include "ports/ports.h"
#include "text/scanner.h"
#include "text/script_files.h"
#include "view/screen.h"
#include "view/view_natives.h"

#include <cstdlib>

namespace kelpo {

namespace {

Value* field(const Value& object, const char* name)
{
    if (object.type != TypeId::Object)
        return nullptr;
    return context_find(object.context, name);
}

Value global(const char* name)
{
    const Value* cell = context_find(global_context, name);
    return cell ? *cell : make_none();
}

void evaluate_script(BootScript script)
{
    eval_block(boot_script_block(script), global_context);
    unwind_clear();
}

// `name: action [spec]` or `name: native [spec]` for each row declared that way, appended
// to [section] as the values the text would scan to.
void append_declarations(Series* section, NativeDeclaration declared)
{
    Value maker
        = make_word(TypeId::Word, declared == NativeDeclaration::Action ? "action" : "native");
    for (int index = 0; index < native_count(); ++index) {
        const NativeRow& row = *native_row(index);
        if (row.declared != declared)
            continue;
        Value name = make_word(TypeId::SetWord, row.name);
        name.set_new_line(true);
        series_append_cell(section, name);
        series_append_cell(section, maker);
        series_append_cell(section, native_typed_spec(index));
    }
}

// The main script's four sections, run in order: the action declarations made from the
// rows and the operators built from them, the native declarations made from the rows,
// the library and the system object of boot/main.
void run_main_script()
{
    Value actions = make_block();
    append_declarations(actions.series, NativeDeclaration::Action);
    Value operators = boot_script_block(BootScript::MainOperators);
    for (int32_t i = 0; i < operators.series->length; ++i)
        series_append_cell(actions.series, operators.series->cells[i]);
    Value natives = make_block();
    append_declarations(natives.series, NativeDeclaration::Native);
    for (const Value& section : { actions, natives, boot_script_block(BootScript::MainLibrary),
             boot_script_block(BootScript::MainSystem) }) {
        eval_block(section, global_context);
        unwind_clear();
    }
}

// The words, script and options objects of system, which scripts read from now on.
void fill_system(const Value& system)
{
    context_set(system.context, "words", make_object(global_context));

    Context* script = context_new(global_context);
    context_append(script, "path", make_string_of(TypeId::File, "./"));
    context_append(script, "args", make_block());
    context_append(script, "title", make_string("Untitled"));
    Value* standard_object = field(system, "standard");
    Value* prototype = standard_object ? field(*standard_object, "script") : nullptr;
    context_append(script, "header", prototype ? *prototype : make_none());
    context_append(script, "parent", make_none());
    context_set(system.context, "script", make_object(script));

    // binary-base 16 stays: mold reads it after boot.
    Context* options = context_new(global_context);
    context_append(options, "boot", make_none());
    context_append(options, "home", make_string("./"));
    context_append(options, "args", make_block());
    context_append(options, "script", make_none());
    context_append(options, "quiet", make_logic(false));
    context_append(options, "binary-base", make_integer(16));
    context_set(system.context, "options", make_object(options));
}

// The version texts, scanned as the start-up constants they are.
void set_versions(const Value& system)
{
    const char* texts[] = { VERSION, CORE_VERSION, BUILD_DATE };
    const char* names[] = { "version", "core", "build" };
    for (int i = 0; i < 3; ++i) {
        Value block = scan_text(texts[i]);
        if (block.series->length > 0)
            context_set(system.context, names[i], block.series->cells[0]);
    }
    context_set(system.context, "product", make_word(TypeId::Word, "Vado"));
}

// The standard prototypes as global words.
void publish_standard(const Value& system)
{
    Value* standard = field(system, "standard");
    if (!standard || standard->type != TypeId::Object)
        return;
    for (const char* name : { "face", "feel", "error", "port", "para", "font", "sound" })
        if (Value* value = field(*standard, name))
            context_set(global_context, name, *value);
}

// The feel and face objects the face engine starts from; the graphics and Vado scripts
// build on them.
void make_face_prototypes()
{
    Context* feel = context_new(global_context);
    for (const char* name : { "detect", "over", "engage", "redo" })
        context_append(feel, name, make_none());
    Context* face = context_new(global_context);
    context_append(face, "pane", make_block());
    context_append(face, "feel", make_object(feel));
    context_append(face, "offset", make_pair(0, 0));
    context_append(face, "size", make_pair(100, 100));
    context_append(face, "text", make_string(""));
    context_append(face, "color", make_tuple(0, 0, 0, 255));
    for (const char* name :
        { "image", "draw", "effect", "font", "para", "edge", "data", "rate", "actors" })
        context_append(face, name, make_none());
    for (const char* name : { "options", "flags", "state" })
        context_append(face, name, make_block());
    for (const char* name : { "edge", "parent", "action", "alt-action" })
        context_append(face, name, make_none());
    context_set(global_context, "face", make_object(face));
    context_set(global_context, "feel", make_object(feel));
    Value system = global("system");
    Value* standard = field(system, "standard");
    if (standard && standard->type == TypeId::Object) {
        context_set(standard->context, "face", make_object(face));
        context_set(standard->context, "feel", make_object(feel));
    }
}

// The screen face takes the size of the screen.
void set_screen_size()
{
    Value system = global("system");
    Value* view = field(system, "view");
    Value* screen = view ? field(*view, "screen-face") : nullptr;
    if (!screen || screen->type != TypeId::Object)
        return;
    int width, height;
    screen_size(width, height);
    context_set(screen->context, "size", make_pair(width, height));
}

// When the natives that the boot scripts replaced with functions are bound back.
enum class RestoreAfter : uint8_t {
    MainScript, // the library's versions were only needed while the main script ran
    Desktop, // the desktop's requesters and windows are built; the natives serve after
    AllScripts, // nothing written in the language calls the replacements any more
};

struct RestoredNative {
    RestoreAfter after;
    const char* name;
};

const RestoredNative restored_natives[] = {
    { RestoreAfter::MainScript, "forall" },
    { RestoreAfter::MainScript, "forskip" },
    { RestoreAfter::MainScript, "round" },
    { RestoreAfter::Desktop, "alert" },
    { RestoreAfter::Desktop, "unview" },
    { RestoreAfter::Desktop, "request-file" },
    { RestoreAfter::AllScripts, "round" },
    { RestoreAfter::AllScripts, "forall" },
    { RestoreAfter::AllScripts, "forskip" },
    { RestoreAfter::AllScripts, "exists?" },
    { RestoreAfter::AllScripts, "rename" },
    { RestoreAfter::AllScripts, "delete" },
    { RestoreAfter::AllScripts, "with" },
    { RestoreAfter::AllScripts, "size?" },
    { RestoreAfter::AllScripts, "dir?" },
    { RestoreAfter::AllScripts, "make-dir" },
    { RestoreAfter::AllScripts, "clean-path" },
    { RestoreAfter::AllScripts, "split-path" },
    { RestoreAfter::AllScripts, "dirize" },
    { RestoreAfter::AllScripts, "suffix?" },
    { RestoreAfter::AllScripts, "apply" },
};

void restore_natives(RestoreAfter stage)
{
    for (const RestoredNative& restored : restored_natives)
        if (restored.after == stage)
            restore_native(restored.name);
}

// A module named by K2_EXTRA_MODULE, run once the interpreter is complete.
void run_extra_module()
{
    const char* path = std::getenv("K2_EXTRA_MODULE");
    if (!path || !*path)
        return;
    Value block = load_script_file(path, nullptr);
    if (block.type == TypeId::Block)
        run_module(block, path);
}

} // namespace

void boot_scripts()
{
    interp.making_library_functions = true;
    ports_init();
    foreign_calls_install();
    graphics_init();
    view_init();

    // The library and the system object; the rest of the boot reads both.
    run_main_script();
    restore_natives(RestoreAfter::MainScript);
    Value system = global("system");
    if (system.type == TypeId::Object) {
        fill_system(system);
        set_versions(system);
        publish_standard(system);
    }

    // The layers written in the language, each on the ones before it.
    make_face_prototypes();
    evaluate_script(BootScript::MezzanineExtensions);
    evaluate_script(BootScript::InternetProtocols);
    evaluate_script(BootScript::Graphics);
    evaluate_script(BootScript::DrawSystem);
    evaluate_script(BootScript::VadoVld);

    // The desktop may fail without ending start-up: run_module reports its error.
    if (!std::getenv("K2_SKIP_VIEW")) {
        Value desktop = boot_script_block(BootScript::VadoDesktop);
        if (desktop.type == TypeId::Block)
            run_module(desktop, "Vado Desktop");
        restore_natives(RestoreAfter::Desktop);
    }
    set_screen_size();
    restore_natives(RestoreAfter::AllScripts);
    attach_library_shortcuts();

    interp.boot_done = true;
    interp.making_library_functions = false;
    run_extra_module();
}

} // namespace kelpo
