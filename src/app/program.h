#pragma once
// The program: one instance of every dialog, the start-up routine and the section database.

#include <memory>
#include <string>

#include "model/application.h"

namespace drenmak {

class Form4;
class Form28;
class Form54;
class Form75;
class Form76;
class Form77;
class Form13;
class Form2;
class Form3;
class Form20;
class Form21;
class Form29;
class Form30;
class Form31;
class Form18;
class Form70;
class Form15;
class Form56;
class Form67;
class Form71;
class Form5;
class Form11;
class Form34;
class Form17;
class Form24;
class Form65;
class Form44;
class Form49;
class Form66;
class Form1;
class Form12;
class Form10;
class Form27;
class Form32;
class Form33;
class Form74;
class Form19;
class Form39;
class Form57;
class Form64;
class Form6;
class Form9;
class Form14;
class Form37;
class Form43;
class Form35;
class Form36;
class Form38;
class Form42;
class Form47;
class Form45;
class Form46;
class Form48;
class Form26;
class Form25;
class Form41;
class Form51;
class Form52;
class Form53;
class Form58;
class Form16;
class Form50;
class Form59;
class Form61;
class Form63;
class Form68;
class Form69;
class Form72;
class Form62;
class Form23;
class Form22;
class Form60;
class Form8;
class Form7;
class Form55;
class Form73;
class formKS;

class Program : public model::Application {
 public:
  // `exeDir` is where the program was installed; the section database is looked for in the
  // current directory first, then there.
  Program(model::Platform& platform, std::string exeDir);
  ~Program() override;

  // The start-up routine: remembers the start-up directory and shows the main menu.
  void start() override;
  // A window closed and none is left: the main menu comes back.
  void noWindowLeft() override;

  const std::string& exeDir() const { return exeDir_; }

  // Every dialog of the program; touching one of its fields loads it.
  Form4& form4();
  Form28& form28();
  Form54& form54();
  Form75& form75();
  Form76& form76();
  Form77& form77();
  Form13& form13();
  Form2& form2();
  Form3& form3();
  Form20& form20();
  Form21& form21();
  Form29& form29();
  Form30& form30();
  Form31& form31();
  Form18& form18();
  Form70& form70();
  Form15& form15();
  Form56& form56();
  Form67& form67();
  Form71& form71();
  Form5& form5();
  Form11& form11();
  Form34& form34();
  Form17& form17();
  Form24& form24();
  Form65& form65();
  Form44& form44();
  Form49& form49();
  Form66& form66();
  Form1& form1();
  Form12& form12();
  Form10& form10();
  Form27& form27();
  Form32& form32();
  Form33& form33();
  Form74& form74();
  Form19& form19();
  Form39& form39();
  Form57& form57();
  Form64& form64();
  Form6& form6();
  Form9& form9();
  Form14& form14();
  Form37& form37();
  Form43& form43();
  Form35& form35();
  Form36& form36();
  Form38& form38();
  Form42& form42();
  Form47& form47();
  Form45& form45();
  Form46& form46();
  Form48& form48();
  Form26& form26();
  Form25& form25();
  Form41& form41();
  Form51& form51();
  Form52& form52();
  Form53& form53();
  Form58& form58();
  Form16& form16();
  Form50& form50();
  Form59& form59();
  Form61& form61();
  Form63& form63();
  Form68& form68();
  Form69& form69();
  Form72& form72();
  Form62& form62();
  Form23& form23();
  Form22& form22();
  Form60& form60();
  Form8& form8();
  Form7& form7();
  Form55& form55();
  Form73& form73();
  formKS& formKs();

 private:
  struct Dialogs;
  std::string exeDir_;
  std::unique_ptr<Dialogs> dialogs_;
};

}  // namespace drenmak
