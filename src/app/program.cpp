/*
 * Builds the application object: it owns one instance of each dialog, supplies the way section
 * tables are opened and shows the main menu first. The constructor stores the install directory,
 * fills in the table opener if the platform has none, then creates all the dialogs together. From
 * then on one dialog reaches another through the accessors, which hand out references into that
 * single block. The dialogs are held by value, so their headers have to be included here, while
 * program.h gets by with forward declarations.
 */
#include "app/program.h"

#include "app/concrete_menu.h"
#include "app/connection_menu.h"
#include "app/ebf_menu.h"
#include "app/foundation_menu.h"
#include "app/main_menu.h"
#include "app/nonstructural_menu.h"
#include "app/section_tables.h"
#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/continuity_plate.h"
#include "beam_connections/end_plate.h"
#include "beam_connections/flange_cover_plate.h"
#include "beam_connections/khorjini_fixity.h"
#include "beam_connections/splice_weld.h"
#include "beam_connections/weld_group.h"
#include "beam_connections/wufw_wizard.h"
#include "beam_connections/yield_line_plate.h"
#include "bolts/bearing_bolts.h"
#include "bolts/block_shear.h"
#include "bolts/bolted_shear_tab.h"
#include "bolts/slip_critical.h"
#include "bolts/web_splice.h"
#include "bolts/welded_shear_tab.h"
#include "bracing/brace_angle.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/link_beam.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/base_plate_stiffener.h"
#include "column_base/column_splice.h"
#include "column_base/stiffened_base_plate.h"
#include "concrete/adhesive_product.h"
#include "concrete/anchor_group.h"
#include "concrete/concrete_member.h"
#include "concrete/confinement_term.h"
#include "concrete/creep_shrinkage.h"
#include "concrete/effective_flange_width.h"
#include "concrete/hooked_bar.h"
#include "concrete/shear_wall.h"
#include "concrete/slab_reinforcement.h"
#include "concrete/wall_shear_amplification.h"
#include "floors/composite_beam.h"
#include "floors/deck_formwork.h"
#include "floors/floor_vibration.h"
#include "foundations/belled_pile.h"
#include "foundations/foundation_rigidity.h"
#include "foundations/seismic_footing.h"
#include "foundations/subgrade_modulus.h"
#include "loads/behaviour_factor_table.h"
#include "loads/facade_wind.h"
#include "loads/floor_acceleration.h"
#include "loads/nonstructural_force.h"
#include "loads/seismic_coefficient.h"
#include "loads/tank_forces.h"
#include "loads/wind_post.h"
#include "members/beam_check.h"
#include "members/compressive_stress.h"
#include "members/effective_length.h"
#include "members/fire_protection.h"
#include "members/lateral_support.h"
#include "members/reduced_beam_section.h"
#include "members/section_check.h"
#include "sections/export_target.h"
#include "sections/profile_family_picker.h"
#include "sections/section_builder.h"
#include "sections/section_type_menu.h"
#include "shared/bolt_check_chooser.h"
#include "shared/capacity_moment.h"
#include "shared/connection_forces.h"
#include "shared/flange_force.h"
#include "shared/gravity_load.h"
#include "shared/p_chooser.h"
#include "shared/profile_picker.h"
#include "shared/shear_capacity.h"
#include "shared/shear_estimate_chooser.h"
#include "shared/web_plate_chooser.h"

namespace drenmak {

// Keeps the dialogs behind a pointer, so that code using program.h does not depend on their
// headers. They are created in the order of declaration and destroyed in reverse.
struct Program::Dialogs {
  explicit Dialogs(Program& program) : p(program) {}
  // Has to stay ahead of the dialogs: members are initialised in declaration order, and each
  // dialog's initialiser reads p.
  Program& p;
  // While these members are being built, Program::dialogs_ is still null, because make_unique has
  // not returned. A dialog's constructor may keep the reference and set handlers, but must not
  // call an accessor such as form4(); Form4, Form54 and Form77 do so only inside their handlers.
  Form4 form4{p};
  Form28 form28{p};
  Form54 form54{p};
  Form75 form75{p};
  Form76 form76{p};
  Form77 form77{p};
  Form13 form13{p};
  Form2 form2{p};
  Form3 form3{p};
  Form20 form20{p};
  Form21 form21{p};
  Form29 form29{p};
  Form30 form30{p};
  Form31 form31{p};
  Form18 form18{p};
  Form70 form70{p};
  Form15 form15{p};
  Form56 form56{p};
  Form67 form67{p};
  Form71 form71{p};
  Form5 form5{p};
  Form11 form11{p};
  Form34 form34{p};
  Form17 form17{p};
  Form24 form24{p};
  Form65 form65{p};
  Form44 form44{p};
  Form49 form49{p};
  Form66 form66{p};
  Form1 form1{p};
  Form12 form12{p};
  Form10 form10{p};
  Form27 form27{p};
  Form32 form32{p};
  Form33 form33{p};
  Form74 form74{p};
  Form19 form19{p};
  Form39 form39{p};
  Form57 form57{p};
  Form64 form64{p};
  Form6 form6{p};
  Form9 form9{p};
  Form14 form14{p};
  Form37 form37{p};
  Form43 form43{p};
  Form35 form35{p};
  Form36 form36{p};
  Form38 form38{p};
  Form42 form42{p};
  Form47 form47{p};
  Form45 form45{p};
  Form46 form46{p};
  Form48 form48{p};
  Form26 form26{p};
  Form25 form25{p};
  Form41 form41{p};
  Form51 form51{p};
  Form52 form52{p};
  Form53 form53{p};
  Form58 form58{p};
  Form16 form16{p};
  Form50 form50{p};
  Form59 form59{p};
  Form61 form61{p};
  Form63 form63{p};
  Form68 form68{p};
  Form69 form69{p};
  Form72 form72{p};
  Form62 form62{p};
  Form23 form23{p};
  Form22 form22{p};
  Form60 form60{p};
  Form8 form8{p};
  Form7 form7{p};
  Form55 form55{p};
  Form73 form73{p};
  // Type and member differ only in the case of the last letter: the class is formKS, the member
  // and its accessor are formKs.
  formKS formKs{p};
};

Program::Program(model::Platform& platform, std::string exeDir)
    : model::Application(platform), exeDir_(std::move(exeDir)) {
  // An opener already set on the platform is kept, which lets a caller supply its own tables. The
  // platform belongs to the caller, so an opener set here stays on it: a second Program on the
  // same platform would go on using the first one's directory.
  if (!platform.tables)
    platform.tables = [dir = exeDir_](const std::string& database, const std::string& table) {
      // `dir` is a copy of the path rather than a pointer to this Program, so the opener stays
      // valid after the Program is gone. It is taken from exeDir_ because the parameter has
      // already been moved from. A HandlerStop thrown by the call passes on to whoever asked for
      // the table.
      return openSectionTable(database, table, dir);
    };
  // Comes last, so that the table opener is in place before any dialog's constructor runs.
  dialogs_ = std::make_unique<Dialogs>(*this);
}

// Defined here, where Dialogs is a complete type; unique_ptr could not delete it from the header.
// dialogs_ is the last member of Program and so is destroyed first, while exeDir_ and the
// Application base still exist for the dialogs to refer to.
Program::~Program() = default;

// Uses show(), not showModal() as in start(), so the menu is modal only when the program starts.
void Program::noWindowLeft() { form4().show(); }

void Program::start() {
  // Recorded before the first dialog appears, so that a later change of the current directory does
  // not affect it.
  startupDirectory = platform().currentDirectory();
  // Being modal, the menu has to be hidden before another dialog is shown, which Form4::open()
  // does.
  form4().showModal();
}

// The accessors dereference dialogs_ without a check, so they may be called only once the
// constructor has finished. They return the same object on each call. A new dialog needs its
// header included above, a member in Dialogs and an accessor here, plus a forward declaration and
// a declaration in program.h; all these lists keep the same order.
Form4& Program::form4() { return dialogs_->form4; }
Form28& Program::form28() { return dialogs_->form28; }
Form54& Program::form54() { return dialogs_->form54; }
Form75& Program::form75() { return dialogs_->form75; }
Form76& Program::form76() { return dialogs_->form76; }
Form77& Program::form77() { return dialogs_->form77; }
Form13& Program::form13() { return dialogs_->form13; }
Form2& Program::form2() { return dialogs_->form2; }
Form3& Program::form3() { return dialogs_->form3; }
Form20& Program::form20() { return dialogs_->form20; }
Form21& Program::form21() { return dialogs_->form21; }
Form29& Program::form29() { return dialogs_->form29; }
Form30& Program::form30() { return dialogs_->form30; }
Form31& Program::form31() { return dialogs_->form31; }
// Form4 calls this twice for one click, first to show the dialog and then to enable its Option2;
// that works because both calls yield the same instance.
Form18& Program::form18() { return dialogs_->form18; }
Form70& Program::form70() { return dialogs_->form70; }
Form15& Program::form15() { return dialogs_->form15; }
Form56& Program::form56() { return dialogs_->form56; }
Form67& Program::form67() { return dialogs_->form67; }
Form71& Program::form71() { return dialogs_->form71; }
Form5& Program::form5() { return dialogs_->form5; }
Form11& Program::form11() { return dialogs_->form11; }
Form34& Program::form34() { return dialogs_->form34; }
Form17& Program::form17() { return dialogs_->form17; }
Form24& Program::form24() { return dialogs_->form24; }
Form65& Program::form65() { return dialogs_->form65; }
Form44& Program::form44() { return dialogs_->form44; }
Form49& Program::form49() { return dialogs_->form49; }
Form66& Program::form66() { return dialogs_->form66; }
Form1& Program::form1() { return dialogs_->form1; }
Form12& Program::form12() { return dialogs_->form12; }
Form10& Program::form10() { return dialogs_->form10; }
Form27& Program::form27() { return dialogs_->form27; }
Form32& Program::form32() { return dialogs_->form32; }
Form33& Program::form33() { return dialogs_->form33; }
Form74& Program::form74() { return dialogs_->form74; }
Form19& Program::form19() { return dialogs_->form19; }
Form39& Program::form39() { return dialogs_->form39; }
Form57& Program::form57() { return dialogs_->form57; }
Form64& Program::form64() { return dialogs_->form64; }
Form6& Program::form6() { return dialogs_->form6; }
Form9& Program::form9() { return dialogs_->form9; }
Form14& Program::form14() { return dialogs_->form14; }
Form37& Program::form37() { return dialogs_->form37; }
Form43& Program::form43() { return dialogs_->form43; }
Form35& Program::form35() { return dialogs_->form35; }
Form36& Program::form36() { return dialogs_->form36; }
Form38& Program::form38() { return dialogs_->form38; }
Form42& Program::form42() { return dialogs_->form42; }
Form47& Program::form47() { return dialogs_->form47; }
Form45& Program::form45() { return dialogs_->form45; }
Form46& Program::form46() { return dialogs_->form46; }
Form48& Program::form48() { return dialogs_->form48; }
Form26& Program::form26() { return dialogs_->form26; }
Form25& Program::form25() { return dialogs_->form25; }
// Form77 opens this one for its first option, form53 for the second and form51 otherwise, so the
// order here is not the order of the options.
Form41& Program::form41() { return dialogs_->form41; }
Form51& Program::form51() { return dialogs_->form51; }
Form52& Program::form52() { return dialogs_->form52; }
Form53& Program::form53() { return dialogs_->form53; }
Form58& Program::form58() { return dialogs_->form58; }
Form16& Program::form16() { return dialogs_->form16; }
Form50& Program::form50() { return dialogs_->form50; }
Form59& Program::form59() { return dialogs_->form59; }
Form61& Program::form61() { return dialogs_->form61; }
Form63& Program::form63() { return dialogs_->form63; }
Form68& Program::form68() { return dialogs_->form68; }
Form69& Program::form69() { return dialogs_->form69; }
Form72& Program::form72() { return dialogs_->form72; }
Form62& Program::form62() { return dialogs_->form62; }
Form23& Program::form23() { return dialogs_->form23; }
Form22& Program::form22() { return dialogs_->form22; }
Form60& Program::form60() { return dialogs_->form60; }
Form8& Program::form8() { return dialogs_->form8; }
// This and the three accessors after it serve the choices of Form54, in the order of its options.
Form7& Program::form7() { return dialogs_->form7; }
Form55& Program::form55() { return dialogs_->form55; }
Form73& Program::form73() { return dialogs_->form73; }
formKS& Program::formKs() { return dialogs_->formKs; }

}  // namespace drenmak
