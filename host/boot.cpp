// host/boot.cpp: running the embedded boot scripts.
//
// The main boot script is one block of sections: action specs, native specs, the
// library written in the language, and the system object. The later scripts begin
// with the word KELPO and a header block, which evaluate to nothing in particular
// because the library defines KELPO.

#include "host/boot.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "host/console.h"
#include "host/registry.h"
#include "ports/ports.h"
#include "text/scanner.h"
#include "text/script_files.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelpo {

namespace {

#include "boot_scripts.inc"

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

void evaluate_script(const char* text)
{
    eval_block(scan_text(text), global_context);
    unwind_clear();
}

// Step 9: the main script's value is its block of sections; the first four run.
void run_main_script()
{
    Value sections = eval_block(scan_text(boot_main_k), global_context);
    unwind_clear();
    if (sections.type != TypeId::Block)
        return;
    for (int32_t i = 0; i < 4 && i < sections.series->length; ++i) {
        Value section = sections.series->cells[i];
        if (section.type == TypeId::Block)
            eval_block(section, global_context);
        unwind_clear();
    }
}

// Step 11: the words, script and options objects of system.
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

// Step 12: the version texts, scanned as the start-up constants they are.
void set_versions(const Value& system)
{
    const char* texts[] = { "2.7.8.3.1", "2.7.8", "1-Jan-2011/16:39:07-8:00" };
    const char* names[] = { "version", "core", "build" };
    for (int i = 0; i < 3; ++i) {
        Value block = scan_text(texts[i]);
        if (block.series->length > 0)
            context_set(system.context, names[i], block.series->cells[0]);
    }
    context_set(system.context, "product", make_word(TypeId::Word, "Vado"));
}

// Step 13: the standard prototypes as global words.
void publish_standard(const Value& system)
{
    Value* standard = field(system, "standard");
    if (!standard || standard->type != TypeId::Object)
        return;
    for (const char* name : { "face", "feel", "error", "port", "para", "font", "sound" })
        if (Value* value = field(*standard, name))
            context_set(global_context, name, *value);
}

// Step 14: the feel and face objects the face engine starts from.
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
    for (const char* name : { "image", "draw", "effect", "font", "para", "edge", "data", "rate", "actors" })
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

// Step 17.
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

void restore_natives(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        restore_native(name);
}

// Step 20: a module named by K2_EXTRA_MODULE.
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

void screen_size(int& width, int& height)
{
    width = 0;
    height = 0;
    if (std::getenv("DISPLAY")) {
        if (Display* display = XOpenDisplay(nullptr)) {
            width = DisplayWidth(display, DefaultScreen(display));
            height = DisplayHeight(display, DefaultScreen(display));
            XCloseDisplay(display);
        }
    }
    if (width < 320)
        width = 1024;
    if (height < 240)
        height = 768;
}

void boot_scripts()
{
    making_library_functions = true;
    ports_init();
    run_main_script();
    restore_natives({ "forall", "forskip", "round" });
    Value system = global("system");
    if (system.type == TypeId::Object) {
        fill_system(system);
        set_versions(system);
        publish_standard(system);
    }
    make_face_prototypes();
    evaluate_script(boot_mezzanine_extensions_k);
    evaluate_script(boot_internet_protocols_k);
    evaluate_script(boot_graphics_k);
    evaluate_script(boot_draw_system_k);
    evaluate_script(boot_vado_vld_k);
    if (!std::getenv("K2_SKIP_VIEW")) {
        Value desktop = scan_text(boot_vado_desktop_k);
        if (desktop.type == TypeId::Block)
            run_module(desktop, "Vado Desktop");
        restore_natives({ "alert", "unview", "request-file" });
    }
    set_screen_size();
    restore_natives({ "round", "forall", "forskip", "exists?", "rename", "delete", "with", "size?",
                      "dir?", "make-dir", "clean-path", "split-path", "dirize", "suffix?", "apply" });
    set_boot_done(true);
    making_library_functions = false;
    run_extra_module();
}

} // namespace kelpo
