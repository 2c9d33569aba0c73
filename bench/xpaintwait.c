/* SPDX-FileCopyrightText: 2026 Sumwright team
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/* xpaintwait: starts a program, waits for its first top-level window to be mapped and
 * then painted (bench/paint_time.sh runs it). After the map, each Damage event (and a
 * 2 ms poll) grabs the window with XGetImage and counts distinct pixel values; painted =
 * at least MINCOL (default 4) distinct values.
 *   xpaintwait [-t TIMEOUT_S] [-c MINCOL] -- PROGRAM [ARG...]
 * Output: ok=1 map_ms=.. paint_ms=.. rss_kb=.. hwm_kb=.. (memory at paint time) */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
static double now_ms(void){struct timespec t;clock_gettime(CLOCK_MONOTONIC,&t);return t.tv_sec*1e3+t.tv_nsec/1e6;}
static int ign(Display*d,XErrorEvent*e){(void)d;(void)e;return 0;}
static long kb(pid_t p,const char*k){char path[64],l[256];snprintf(path,64,"/proc/%d/status",p);FILE*f=fopen(path,"r");if(!f)return -1;long v=-1;size_t n=strlen(k);while(fgets(l,256,f))if(!strncmp(l,k,n)&&l[n]==':'){v=strtol(l+n+1,0,10);break;}fclose(f);return v;}
static int ncolours(Display*d,Window w,int cap){XWindowAttributes wa;if(!XGetWindowAttributes(d,w,&wa))return 0;
 XImage*im=XGetImage(d,w,0,0,wa.width,wa.height,AllPlanes,ZPixmap);if(!im)return 0;
 unsigned long seen[64];int n=0;for(int y=0;y<wa.height&&n<cap;y+=1)for(int x=0;x<wa.width&&n<cap;x+=1){unsigned long p=XGetPixel(im,x,y);int k;for(k=0;k<n;k++)if(seen[k]==p)break;if(k==n)seen[n++]=p;}
 XDestroyImage(im);return n;}
static int wait_exit(pid_t p,double ms){double e=now_ms()+ms;int st;while(now_ms()<e){pid_t r=waitpid(p,&st,WNOHANG);if(r==p||(r<0&&errno==ECHILD))return 1;usleep(5000);}return 0;}
int main(int argc,char**argv){double to=30;int mincol=4,opt;
 while((opt=getopt(argc,argv,"+t:c:"))!=-1){if(opt=='t')to=atof(optarg);else if(opt=='c')mincol=atoi(optarg);else return 2;}
 Display*d=XOpenDisplay(NULL);if(!d)return 2;XSetErrorHandler(ign);int dev,der;XDamageQueryExtension(d,&dev,&der);
 Window root=DefaultRootWindow(d);XSelectInput(d,root,SubstructureNotifyMask);XSync(d,False);fflush(stdout);
 double t0=now_ms();pid_t c=fork();if(c==0){setpgid(0,0);close(ConnectionNumber(d));dup2(2,1);execvp(argv[optind],argv+optind);_exit(127);}
 setpgid(c,c);int fd=ConnectionNumber(d);Window found=0;double tmap=0,tpaint=0;const char*reason="timeout";
 while(!tpaint){
  while(!tpaint&&XPending(d)){XEvent ev;XNextEvent(d,&ev);
   if(!found&&ev.type==MapNotify&&ev.xmap.event==root&&!ev.xmap.override_redirect){tmap=now_ms();found=ev.xmap.window;XDamageCreate(d,found,XDamageReportNonEmpty);
     if(ncolours(d,found,mincol)>=mincol)tpaint=now_ms();}
   else if(found&&ev.type==dev+XDamageNotify){XDamageNotifyEvent*de=(XDamageNotifyEvent*)&ev;XDamageSubtract(d,de->damage,None,None);
     if(ncolours(d,found,mincol)>=mincol)tpaint=now_ms();}}
  if(tpaint)break;int st;if(waitpid(c,&st,WNOHANG)==c){reason="exited";c=-1;break;}
  double left=t0+to*1e3-now_ms();if(left<=0)break;if(found){if(ncolours(d,found,mincol)>=mincol){tpaint=now_ms();break;}if(left>2)left=2;}else if(left>20)left=20;
  fd_set rf;FD_ZERO(&rf);FD_SET(fd,&rf);struct timeval tv={(long)(left/1e3),(long)((left-(long)(left/1e3)*1e3)*1e3)};select(fd+1,&rf,0,0,&tv);}
 if(!tpaint){printf("ok=0 ms=%.1f reason=%s\n",now_ms()-t0,reason);if(c>0){kill(-c,SIGKILL);wait_exit(c,2000);}return 1;}
 long rss=kb(c,"VmRSS"),hwm=kb(c,"VmHWM");
 kill(-c,SIGTERM);if(!wait_exit(c,2000)){kill(-c,SIGKILL);wait_exit(c,2000);}
 printf("ok=1 map_ms=%.1f paint_ms=%.1f rss_kb=%ld hwm_kb=%ld\n",tmap-t0,tpaint-t0,rss,hwm);XCloseDisplay(d);return 0;}
